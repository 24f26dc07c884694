/*
 * Reads the files the program needs and turns failures into a StartupError whose text names the
 * path. ContentFiles resolves its folder through ContentPath, which needs a current world on this
 * thread.
 */
#include "Platform/Storage/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Platform/Scene/World.h"
#include "Platform/Storage/Files.h"

namespace {

std::string ReadRequired(const std::filesystem::path& file) {
  std::optional<std::string> bytes = Files::Read(file);
  if (!bytes) throw StartupError(fmt::format("cannot read {}", file.string()));
  return std::move(*bytes);
}

}  // namespace

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
  const std::string bytes = ReadRequired(file);
  try {
    return nlohmann::json::parse(bytes);
  } catch (const nlohmann::json::parse_error& error) {
    // The library's own message quotes the text, which may hold a credential.
    const std::string_view before = std::string_view(bytes).substr(0, error.byte);
    throw StartupError(
        fmt::format("{} is not valid JSON (line {})", file.string(), std::ranges::count(before, '\n') + 1));
  } catch (const nlohmann::json::exception&) {
    // Well-formed text can still hold a number beyond the range of a double, which the parser
    // reports as another exception type.
    throw StartupError(fmt::format("{} holds a number that is too large", file.string()));
  }
}

void RequireWholeContent(const std::filesystem::path& folder) {
  std::istringstream index(ReadRequired(folder / "index.txt"));
  std::error_code ignored;
  for (std::string name; std::getline(index, name);) {
    // An entry that cannot be examined counts as missing, and so does an empty line, which names
    // the folder itself.
    if (std::filesystem::is_regular_file(folder / name, ignored)) continue;
    throw StartupError(fmt::format("{} is missing", (folder / name).string()));
  }
}

std::filesystem::path ContentPath(const std::filesystem::path& relative) {
  return World::Current().GetFolders().content / relative;
}

std::vector<std::filesystem::path> ContentFiles(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::directory_iterator entries(ContentPath(folder), error);
  if (error) throw StartupError(fmt::format("cannot read {}", ContentPath(folder).string()));
  std::vector<std::filesystem::path> files(begin(entries), end(entries));
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}
