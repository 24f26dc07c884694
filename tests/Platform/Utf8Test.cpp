/*
 * Feeds well-formed and ill-formed UTF-8 to the repair, decoding and plain-text helpers.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Utf8.h"
#include "Platform/Text/PlainText.h"

namespace {

// Each bad byte becomes its own U+FFFD, so the overlong pair C0 80 gives two marks, not one.
TEST(Utf8, RepairsEachIllFormedByteOnItsOwn) {
  const struct {
    std::string_view name, bytes, repaired;
  } cases[] = {
      {"well formed", "a\u00e9\u6e6f\U0001F600", "a\u00e9\u6e6f\U0001F600"},
      {"lone follower", "a\x80z", "a\uFFFDz"},
      {"overlong", "\xC0\x80", "\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"cut short", "\xE6\xB9", "\uFFFD\uFFFD"},
      {"five-byte lead", "\xF8\x88\x80\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8::Repaired(c.bytes), c.repaired) << c.name;
    // Decoding must succeed exactly where the repair had nothing to change.
    EXPECT_EQ(Utf8::Decoded(c.bytes).has_value(), c.bytes == c.repaired) << c.name;
  }
  EXPECT_TRUE(Utf8::IsCharacter("\u6e6f"));
  EXPECT_FALSE(Utf8::IsCharacter("ab"));
  EXPECT_FALSE(Utf8::IsCharacter(""));
}

TEST(Utf8, LowersAndChecksLinesByCharacter) {
  EXPECT_EQ(PlainText::LowerCased("\u00C9TAPE Z"), "\u00e9tape z");
  // Ill-formed text comes back untouched; even its A stays a capital.
  EXPECT_EQ(PlainText::LowerCased("A\xC0\x80"), "A\xC0\x80");
  EXPECT_TRUE(PlainText::IsOneLine("Relais \u6e6f"));
  // U+0085 is the control character for "next line", so it breaks a line just as a newline does.
  EXPECT_FALSE(PlainText::IsOneLine("a\u0085b"));
  EXPECT_FALSE(PlainText::IsOneLine("a\xC0\x80"));
}

}  // namespace
