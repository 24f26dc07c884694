/*
 * Wraps OpenSSL's random, hash and Base64 calls in functions on byte strings, and adds a hex
 * writer. Results are written straight into strings sized beforehand, so each size must cover what
 * the OpenSSL call writes. Failures of the system throw, while malformed Base64 gives an empty
 * optional.
 */
#include "Platform/Core/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace Crypto {
namespace {

const unsigned char* In(std::string_view bytes) {
  // An empty view may hold a null pointer; the literal gives OpenSSL a valid address instead.
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Out(bytes), int(count)) != 1) throw std::runtime_error("The system has no random source");
  return bytes;
}

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(In(bytes), bytes.size(), Out(digest));
  return digest;
}

std::string HmacSha256(std::string_view key, std::string_view message) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  if (!HMAC(EVP_sha256(), In(key), int(key.size()), In(message), message.size(), Out(digest), nullptr)) {
    throw std::runtime_error("HMAC-SHA256 is not available");
  }
  return digest;
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02X}", byte);
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Four digits for every three bytes begun, plus the terminating zero that EVP_EncodeBlock
  // writes: 4 bytes need 8 + 1. The resize drops that zero.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(size_t(EVP_EncodeBlock(Out(text), In(bytes), int(bytes.size()))));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  // Without any digit, npos + 1 wraps to 0: "====" has 4 of padding and is refused, while empty
  // text decodes to empty bytes.
  const size_t digits = text.find_last_not_of('=') + 1;
  const size_t padding = text.size() - digits;
  if (text.size() % 4 != 0 || padding > 2 || text.find('=') < digits) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  // EVP_DecodeBlock counts padding as zero bytes: "QQ==" gives 3, of which the last 2 are cut
  // below.
  if (EVP_DecodeBlock(Out(bytes), In(text), int(text.size())) != int(bytes.size())) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace Crypto
