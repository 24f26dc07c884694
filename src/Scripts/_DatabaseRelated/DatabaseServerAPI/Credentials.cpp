#include <re2/re2.h>

#include "Platform/Core/Crypto.h"
#include "Platform/Core/Log.h"
#include "Platform/Net/AccountProtocol.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Platform/Text/PlainText.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"

namespace {

constexpr size_t kSaltBytes = 64;
constexpr char BASE64_REGEX_STRING[] = R"(^[a-zA-Z0-9\+/]*={0,3}$)";

}  // namespace

std::string DatabaseServerAPI::CreateHash(std::string_view message, std::string_view secretkey) {
  return AccountProtocol::PasswordHash(message, secretkey);
}

std::string DatabaseServerAPI::GetStringFromHash(std::string_view hash) {
  return Crypto::ToHex(hash);
}

bool DatabaseServerAPI::CompareHash(std::string_view token, std::string_view tokenInterne) const {
  return token == CreateHash(tokenInterne, apiKey);
}

std::string DatabaseServerAPI::GetSalt() {
  std::string bytes;
  while (bytes.size() < kSaltBytes) {
    bytes += Crypto::RandomBytes(kSaltBytes - bytes.size());
    std::erase(bytes, '\0');
  }
  return Crypto::ToBase64(bytes);
}

void DatabaseServerAPI::GenerateSalt() {
  Log::Debug("Made a salt of {} characters.", GetSalt().size());
}

std::string DatabaseServerAPI::ConvertStringToBase64(std::string_view message) {
  return Crypto::ToBase64(message);
}

std::string DatabaseServerAPI::ConvertBase64ToString(std::string_view message) {
  const auto decoded = IsBase64(message) ? Crypto::FromBase64(message) : std::nullopt;
  return decoded && PlainText::IsOneLine(*decoded) ? *decoded : std::string(message);
}

bool DatabaseServerAPI::IsBase64(std::string_view base64String) {
  static const RE2 _base64RegexPattern(BASE64_REGEX_STRING);
  return !base64String.empty() && base64String.size() % 4 == 0 &&
         RE2::FullMatch(re2::StringPiece(base64String.data(), base64String.size()), _base64RegexPattern);
}

std::string DatabaseServerAPI::HeldToken() {
  return Service<ProtectedStore>().Read("ProfilToken").value_or("");
}
