/*
 * Steps through, checks, repairs and converts UTF-8. Stepping and counting only ask whether a byte
 * is a continuation, so they accept malformed text as well. First is the strict decoder on which
 * the checks, Decoded and Repaired rest, and Append is the one encoder, which both repair and the
 * conversion from wide text use. FromTextFile picks between those two by the byte-order mark.
 */
#include "Platform/Core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace Utf8 {
namespace {

bool Continues(char byte) {
  return (byte & 0xC0) == 0x80;
}

constexpr char32_t kReplacement = 0xFFFD;

struct Character {
  char32_t code = 0;
  size_t length = 0;  // 0 when the text does not start with a well-formed character
};

Character First(std::string_view text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  const auto length = size_t(std::countl_one(lead));
  // The leading ones of the first byte give the length: 0xE2 has three. A stray continuation byte
  // has one and 0xFF eight, so both are refused here.
  if (length < 2 || length > 4 || length > text.size()) return {};
  // The mask keeps the lead's payload bits, 0x0F for a length of 3, so E2 82 AC builds up to
  // 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if (!Continues(byte)) return {};
    code = code << 6 | (byte & 0x3F);
  }
  // The least code that needs each length. C0 80 would spell 0 in two bytes and is refused as
  // overlong.
  constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

struct WideEncoding {
  std::string_view mark;  // as long as one unit
  bool bigEndian;

  char32_t UnitAt(std::string_view bytes, size_t at) const {
    // A unit cut short by the end reads as U+FFFD. That also lets FromWide look one unit past the
    // last, since U+FFFD is never half of a pair.
    if (at + mark.size() > bytes.size()) return kReplacement;
    char32_t unit = 0;
    for (size_t i = 0; i < mark.size(); ++i)
      unit = unit << 8 | uint8_t(bytes[at + (bigEndian ? i : mark.size() - 1 - i)]);
    return unit;
  }
};

// The longer marks come first because FF FE 00 00 also starts with the UTF-16 mark FF FE. The
// explicit length 4 keeps the zeros, at which a plain literal would end.
constexpr WideEncoding kWideEncodings[] = {
    {{"\xFF\xFE\0\0", 4}, false}, {{"\0\0\xFE\xFF", 4}, true}, {"\xFF\xFE", false}, {"\xFE\xFF", true}};

std::string FromWide(std::string_view bytes, const WideEncoding& encoding) {
  const size_t width = encoding.mark.size();
  std::string text;
  for (size_t at = width; at < bytes.size(); at += width) {
    const char32_t unit = encoding.UnitAt(bytes, at);
    const char32_t next = encoding.UnitAt(bytes, at + width);
    // Without their low ten bits, all first halves are equal and so are all second halves. D83D
    // DE00 gives 0x10000 + 0xF600 = U+1F600; a half on its own goes to Append, which turns it into
    // U+FFFD.
    const bool isPair = unit >> 10 == 0xD800 >> 10 && next >> 10 == 0xDC00 >> 10;
    Append(text, isPair ? 0x10000 + ((unit & 0x3FF) << 10 | (next & 0x3FF)) : unit);
    if (isPair) at += width;
  }
  return text;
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

size_t CharacterLength(std::string_view text) {
  return First(text).length;
}

bool IsCharacter(std::string_view bytes) {
  return !bytes.empty() && CharacterLength(bytes) == bytes.size();
}

std::optional<std::u32string> Decoded(std::string_view text) {
  std::u32string codes;
  for (Character character; !text.empty(); text.remove_prefix(character.length)) {
    character = First(text);
    if (character.length == 0) return std::nullopt;
    codes += character.code;
  }
  return codes;
}

void Append(std::string& text, char32_t code) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
  const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  // Shifting 0xFF80 leaves the lead's marker in the low eight bits: for U+20AC, two trailing bytes
  // give E0, and 0x20AC >> 12 adds 2 to make E2.
  text += char((trailing > 0 ? 0xFF80 >> trailing : 0) | code >> 6 * trailing);
  for (int left = trailing - 1; left >= 0; --left) text += char(0x80 | (code >> 6 * left & 0x3F));
}

std::string Repaired(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    const size_t length = CharacterLength(bytes);
    if (length > 0) text += bytes.substr(0, length);
    if (length == 0) Append(text, kReplacement);
    // A bad start costs one byte and decoding resumes at the next, so E2 82 41 becomes two U+FFFD
    // and an "A".
    bytes.remove_prefix(std::max<size_t>(length, 1));
  }
  return text;
}

std::string FromTextFile(std::string_view bytes) {
  for (const WideEncoding& encoding : kWideEncodings) {
    if (bytes.starts_with(encoding.mark)) return FromWide(bytes, encoding);
  }
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return Repaired(bytes.substr(bytes.starts_with(kMark) ? kMark.size() : 0));
}

}  // namespace Utf8
