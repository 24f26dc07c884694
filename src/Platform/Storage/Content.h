#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <vector>

// Something the program cannot run without is missing or malformed. The text is one line for the player.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws a StartupError that names the file.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);

// Throws a StartupError that names the first file of the build's index that `folder` lacks.
void RequireWholeContent(const std::filesystem::path& folder);

// A file of this world's content folder.
std::filesystem::path ContentPath(const std::filesystem::path& relative);
// What one of its folders holds, in order of name. Throws a StartupError when the folder is missing.
std::vector<std::filesystem::path> ContentFiles(const std::filesystem::path& folder);
