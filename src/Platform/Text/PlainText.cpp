#include "Platform/Text/PlainText.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <optional>

#include "Platform/Core/Utf8.h"

namespace PlainText {
namespace {

std::optional<std::u32string> Decode(std::string_view text) {
  std::u32string codes;
  for (size_t at = 0; at < text.size(); at = Utf8::Next(text, at)) {
    const std::string_view bytes = text.substr(at, Utf8::Next(text, at) - at);
    if (!Utf8::IsCharacter(bytes)) return std::nullopt;
    char32_t code = bytes[0] & (bytes.size() == 1 ? 0x7F : 0x7F >> bytes.size());
    for (const char byte : bytes.substr(1)) code = code << 6 | (byte & 0x3F);
    codes += code;
  }
  return codes;
}

void Append(std::string& text, char32_t code) {
  const int followers = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  const unsigned lead = followers == 0 ? 0 : 0xFF80U >> followers;
  text += char(lead | code >> 6 * followers);
  for (int left = followers - 1; left >= 0; --left) text += char(0x80 | (code >> 6 * left & 0x3F));
}

char32_t Lower(char32_t code) {
  static const locale_t neutral = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  if (code >= 'A' && code <= 'Z') return code + ('a' - 'A');
  return neutral ? char32_t(towlower_l(wint_t(code), neutral)) : code;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string LowerCased(std::string_view text) {
  const auto codes = Decode(text);
  if (!codes) return std::string(text);
  std::string lower;
  for (const char32_t code : *codes) Append(lower, Lower(code));
  return lower;
}

bool IsOneLine(std::string_view text) {
  const auto isControl = [](char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
  };
  const auto codes = Decode(text);
  return codes && std::ranges::none_of(*codes, isControl);
}

}  // namespace PlainText
