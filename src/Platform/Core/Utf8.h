#pragma once

#include <string_view>

// Steps through UTF-8 by byte offsets, which never leave the text.
namespace Utf8 {

size_t Next(std::string_view text, size_t at);
size_t Previous(std::string_view text, size_t at);
size_t Length(std::string_view text);  // in characters
// Exactly one well-formed character.
bool IsCharacter(std::string_view bytes);

}  // namespace Utf8
