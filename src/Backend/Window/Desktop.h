#pragma once

#include <string>
#include <string_view>

// What the desktop around the window offers.
namespace Desktop {

// An http or https address with no space or control character in it.
bool IsWebAddress(std::string_view address);
// Hands a web address to the browser as one argument, with no shell between; refuses anything else.
void OpenWebAddress(const std::string& address);

std::string ReadClipboard();
// Of the preferred locale; empty when it names none.
std::string Country();

}  // namespace Desktop
