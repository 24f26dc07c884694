#pragma once

#include <string>
#include <string_view>

// Care for UTF-8 that was typed or received.
namespace PlainText {

std::string_view Trimmed(std::string_view text);
// The same in every locale. Text that is not well formed is returned as it is.
std::string LowerCased(std::string_view text);
// Well formed and without control characters.
bool IsOneLine(std::string_view text);

}  // namespace PlainText
