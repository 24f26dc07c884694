#pragma once

#include <optional>
#include <string>
#include <string_view>

// Byte strings in and out, unless a name says otherwise.
namespace Crypto {

// From the system's strong source. Throws std::runtime_error when there is none.
std::string RandomBytes(size_t count);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view message);

std::string ToHex(std::string_view bytes);  // in capitals
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Crypto
