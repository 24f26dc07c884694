#include "Server/Accounts/Names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <stdexcept>

#include "Platform/Core/Utf8.h"
#include "Platform/Text/PlainText.h"

namespace Names {

bool CanBeShown(std::string_view name) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(name.data());
  const auto length = static_cast<int32_t>(name.size());
  for (int32_t at = 0; at < length;) {
    const bool atAnEnd = at == 0;
    UChar32 character = 0;
    U8_NEXT(bytes, at, length, character);
    if (character < 0 || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return false;
    // A no-break or ideographic space at either end would pass for no character at all.
    if ((atAnEnd || at == length) && u_isUWhiteSpace(character)) return false;
    switch (u_charType(character)) {
      case U_CONTROL_CHAR:
      case U_FORMAT_CHAR:
      case U_SURROGATE:
      case U_PRIVATE_USE_CHAR:
      case U_UNASSIGNED:
      case U_LINE_SEPARATOR:
      case U_PARAGRAPH_SEPARATOR:
        return false;
      default:
        break;
    }
  }
  return true;
}

bool Fits(std::string_view name, int longest) {
  return !name.empty() && CanBeShown(name) && Utf8::Length(name) <= static_cast<size_t>(longest) &&
         PlainText::IsOneLine(name) && PlainText::Trimmed(name) == name;
}

std::string Key(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
  const icu::UnicodeString folded = U_SUCCESS(status)
                                        ? folding->normalize(icu::UnicodeString::fromUTF8(name), status)
                                        : icu::UnicodeString();
  if (U_FAILURE(status)) throw std::runtime_error("names cannot be compared");
  std::string key;
  return folded.toUTF8String(key);
}

}  // namespace Names
