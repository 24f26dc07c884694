/*
 * Decides which display names may be taken, and reduces names to keys under which look-alikes
 * compare equal, using ICU's character data. Fits builds on CanBeShown, and a caller tests a name
 * with it before storing the name with its Key. The only state is one spoof checker, opened by the
 * first Key and then shared by all threads.
 */
#include "Server/Accounts/Names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <memory>
#include <stdexcept>

#include "Platform/Core/Utf8.h"
#include "Platform/Text/PlainText.h"

namespace Names {

bool CanBeShown(std::string_view name) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(name.data());
  const auto length = static_cast<int32_t>(name.size());
  for (int32_t at = 0; at < length;) {
    // Read before U8_NEXT moves `at` past the character; after the move, `at == length` marks the
    // last one. In a name of one character both hold.
    const bool atAnEnd = at == 0;
    UChar32 character = 0;
    U8_NEXT(bytes, at, length, character);
    // U8_NEXT gives a negative value for ill-formed UTF-8.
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

// CanBeShown accepts empty text, since its loop never runs, so emptiness is tested apart. It also
// comes before Length, which then counts only valid UTF-8.
bool Fits(std::string_view name, int longest) {
  return !name.empty() && CanBeShown(name) && Utf8::Length(name) <= static_cast<size_t>(longest) &&
         PlainText::IsOneLine(name) && PlainText::Trimmed(name) == name;
}

namespace {

icu::UnicodeString Folded(const icu::UnicodeString& name, UErrorCode& status) {
  const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
  return U_SUCCESS(status) ? folding->normalize(name, status) : icu::UnicodeString();
}

// Used from any thread, which the checker allows once it is set up.
const USpoofChecker* Checker(UErrorCode& status) {
  // Opened once, as C++ guards the initialisation of a local static. If that fails, the null stays
  // for the life of the process and each later Key throws.
  static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker(
      [] {
        UErrorCode opened = U_ZERO_ERROR;
        USpoofChecker* made = uspoof_open(&opened);
        return U_SUCCESS(opened) ? made : nullptr;
      }(),
      [](USpoofChecker* made) { uspoof_close(made); });
  if (!checker && U_SUCCESS(status)) status = U_INTERNAL_PROGRAM_ERROR;
  return checker.get();
}

}  // namespace

// The confusable skeleton of the folded name, folded again since a skeleton may hold capitals.
std::string Key(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString folded = Folded(icu::UnicodeString::fromUTF8(name), status);
  const USpoofChecker* checker = Checker(status);
  icu::UnicodeString skeleton;
  if (U_SUCCESS(status)) uspoof_getSkeletonUnicodeString(checker, 0, folded, skeleton, &status);
  const icu::UnicodeString key = U_SUCCESS(status) ? Folded(skeleton, status) : icu::UnicodeString();
  // One test covers every step above, because a failure stays in `status` and the later steps are
  // skipped.
  if (U_FAILURE(status)) throw std::runtime_error("names cannot be compared");
  std::string text;
  return key.toUTF8String(text);
}

}  // namespace Names
