/*
 * Checks the form of an email address with a pattern that is widened to Unicode and compiled once,
 * on first use.
 */
#include "Scripts/_DatabaseRelated/TestEmail.h"

#include <re2/re2.h>

#include <string>

const char* const TestEmail::MatchEmailPattern =
    R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@)"
    R"(((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.)"
    R"(([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|)"
    R"(([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";

bool TestEmail::IsEmail(std::string_view email) {
  static const RE2 pattern([] {
    std::string text = MatchEmailPattern;
    // RE2's own \w is ASCII only. The replacement is four classes side by side, so each \w in the
    // pattern must stand inside brackets, or it would match four characters in a row.
    RE2::GlobalReplace(&text, R"(\\w)", R"(\\p{L}\\p{M}\\p{Nd}\\p{Pc})");
    return text;
  }());
  return RE2::FullMatch(re2::StringPiece(email.data(), email.size()), pattern);
}
