#pragma once

#include <string>
#include <string_view>

// Display names, as UTF-8.
namespace Names {

// False for text that is not UTF-8, or that holds a character one cannot see or that changes how others are
// shown: controls, format characters such as the zero-width space or the right-to-left mark, other invisible
// ones, characters that are private or not assigned, and a blank of any kind at either end.
bool CanBeShown(std::string_view name);

// Whether a name may be taken: one line of at most `longest` characters that CanBeShown, nothing blank at
// either end.
bool Fits(std::string_view name, int longest);

// Equal for names that a reader could take for one another: compatibility forms and case are ignored, and so
// are the differences between look-alike characters of any scripts, such as a Latin and a Cyrillic "o".
std::string Key(std::string_view name);

}  // namespace Names
