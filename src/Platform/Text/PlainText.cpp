/*
 * Trims, lower-cases and checks UTF-8 text; trimming works on bytes, while the other two decode to
 * code points first and need an answer for text that does not decode.
 */
#include "Platform/Text/PlainText.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

#include "Platform/Core/Utf8.h"

namespace PlainText {
namespace {

char32_t Lower(char32_t code) {
  // Made on the first call and kept. If newlocale fails this stays null, and only A to Z are
  // lowered.
  static const locale_t neutral = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  if (code >= 'A' && code <= 'Z') return code + ('a' - 'A');
  return neutral ? char32_t(towlower_l(wint_t(code), neutral)) : code;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  // The result points into the caller's text and must not outlive it.
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string LowerCased(std::string_view text) {
  const auto codes = Utf8::Decoded(text);
  if (!codes) return std::string(text);
  std::string lower;
  for (const char32_t code : *codes) Utf8::Append(lower, Lower(code));
  return lower;
}

bool IsOneLine(std::string_view text) {
  const auto isControl = [](char32_t code) {
    // Tabs and line breaks fall below 0x20; the last two are Unicode's line and paragraph
    // separators.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
  };
  const auto codes = Utf8::Decoded(text);
  return codes && std::ranges::none_of(*codes, isControl);
}

}  // namespace PlainText
