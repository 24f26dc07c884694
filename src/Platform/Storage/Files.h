#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

enum class Access { Everyone, OwnerOnly };

bool Exists(const std::filesystem::path& file);

// Null when the file is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);

// Writes to a temporary name, flushes and renames, making the folder if need be. On failure it logs a
// warning, returns false and leaves the previous file as it was.
bool Replace(const std::filesystem::path& file, std::string_view bytes, Access access = Access::Everyone);

// Adds to the end of a file, making it if need be. On failure it logs a warning and returns false.
bool Append(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Files
