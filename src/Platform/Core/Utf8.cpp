#include "Platform/Core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Utf8 {
namespace {

bool Continues(char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

size_t Next(std::string_view text, size_t at) {
  if (at >= text.size()) return text.size();
  for (++at; at < text.size() && Continues(text[at]);) ++at;
  return at;
}

size_t Previous(std::string_view text, size_t at) {
  at = std::min(at, text.size());
  if (at == 0) return 0;
  for (--at; at > 0 && Continues(text[at]);) --at;
  return at;
}

size_t Length(std::string_view text) {
  return text.size() - size_t(std::ranges::count_if(text, Continues));
}

bool IsCharacter(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > 4 || Next(bytes, 0) != bytes.size()) return false;
  const auto announced = size_t(std::countl_one(static_cast<unsigned char>(bytes[0])));
  if (bytes.size() == 1) return announced == 0;
  if (announced != bytes.size()) return false;
  char32_t code = bytes[0] & (0x7F >> announced);
  for (const char byte : bytes.substr(1)) code = code << 6 | (byte & 0x3F);
  constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
  return code >= kLeast[announced] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace Utf8
