#pragma once

#include <string>
#include <string_view>

// Steps through UTF-8 by byte offsets, which never leave the text.
namespace Utf8 {

size_t Next(std::string_view text, size_t at);
size_t Previous(std::string_view text, size_t at);
size_t Length(std::string_view text);  // in characters
// Exactly one well-formed character.
bool IsCharacter(std::string_view bytes);

// With U+FFFD in place of whatever is not a character.
std::string Repaired(std::string_view bytes);
// The text of a file: UTF-8, or UTF-16 or UTF-32 when its byte-order mark says so.
std::string FromTextFile(std::string_view bytes);

}  // namespace Utf8
