/*
 * Derives the values that client and service must compute alike, such as password hashes, player
 * ids and refusal bodies, and sends requests under fixed limits.
 */
#include "Platform/Net/AccountProtocol.h"

#include <fmt/format.h>

#include "Platform/Core/Crypto.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Storage/Settings.h"

namespace AccountProtocol {
namespace {

constexpr size_t kReplyBytes = 1 << 20;
constexpr size_t kPlayerIdBytes = 12;

std::string AsAscii(std::string_view text) {
  std::string ascii;
  // One question mark per character, not per byte: C3 A9 gives a single "?".
  for (size_t at = 0; at < text.size(); at = Utf8::Next(text, at)) ascii += text[at] & 0x80 ? '?' : text[at];
  return ascii;
}

}  // namespace

std::string Refusal::Body() const {
  return fmt::format(R"({{"message":"{}"}})", message);
}

std::string PasswordHash(std::string_view password, std::string_view salt) {
  // The salt is the HMAC key and the password the message; swapping them would change every hash.
  return Crypto::ToBase64(Crypto::HmacSha256(AsAscii(salt), AsAscii(password)));
}

std::string PlayerIdOf(std::string_view deviceKey) {
  // 12 bytes of the digest make an id of 24 hex digits.
  return Crypto::ToHex(Crypto::Sha256(deviceKey).substr(0, kPlayerIdBytes));
}

std::string BaseAddress() {
  const std::string& address = Service<Settings>().Text("accounts.address");
  return address.empty() || address.ends_with('/') ? address : address + "/";
}

HttpCall Send(HttpRequest request) {
  // These three settings replace whatever the caller put in the request.
  request.trustedCertificate = Service<Settings>().Text("accounts.certificate");
  request.followRedirects = false;
  request.sizeLimit = kReplyBytes;
  return Http::Send(request);
}

}  // namespace AccountProtocol
