#pragma once

#include <optional>
#include <string>
#include <string_view>

// Steps through UTF-8 by byte offsets, which never leave the text.
namespace Utf8 {

size_t Next(std::string_view text, size_t at);
size_t Previous(std::string_view text, size_t at);
size_t Length(std::string_view text);  // in characters
// The byte length of the well-formed character that starts `text`, or 0.
size_t CharacterLength(std::string_view text);
// Exactly one well-formed character.
bool IsCharacter(std::string_view bytes);
// The code points of well-formed text, or nothing.
std::optional<std::u32string> Decoded(std::string_view text);
// A code point that is not a character appends U+FFFD.
void Append(std::string& text, char32_t code);

// With U+FFFD in place of whatever is not a character.
std::string Repaired(std::string_view bytes);
// The text of a file: UTF-8, or UTF-16 or UTF-32 when its byte-order mark says so.
std::string FromTextFile(std::string_view bytes);

}  // namespace Utf8
