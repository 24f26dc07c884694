/*
 * Gathers the declared settings from the content files into one map of dotted names, which the
 * lookups then read. The declarations and an override file pass through the same flattening and
 * type check. Undeclared names are refused on reading and on writing alike, by a StartupError.
 */
#include "Platform/Storage/Settings.h"

#include <fmt/format.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "Platform/Storage/Content.h"

Settings::Settings() {
  // merge keeps the entry that is already there, so of two files declaring a name the first one
  // read wins.
  for (const auto& file : ContentFiles("settings")) entries_.merge(ReadFile(file));
}

// {"rooms": {"port": 1}} and {"rooms.port": 1} say the same.
std::map<std::string, Settings::Entry> Settings::ReadFile(const std::filesystem::path& file) {
  const nlohmann::json document = ReadJsonFile(file);
  if (!document.is_object()) throw StartupError(fmt::format("{} must hold a JSON object", file.string()));
  std::map<std::string, Entry> entries;
  // Flattening an empty object gives one null under an empty pointer, on which substr(1) would
  // throw.
  if (document.empty()) return entries;
  const nlohmann::json flat = document.flatten();
  for (const auto& [pointer, value] : flat.items()) {
    // The pointer /rooms/port becomes the name rooms.port.
    std::string name = pointer.substr(1);
    std::ranges::replace(name, '/', '.');
    if (!value.is_string() && !value.is_number_integer()) {
      throw StartupError(fmt::format("{}: \"{}\" must be a text or a whole number", file.string(), name));
    }
    entries[name] = {value.is_string() ? value.get<std::string>() : value.dump(), value.is_number()};
  }
  return entries;
}

void Settings::Override(const std::filesystem::path& file) {
  for (const auto& [name, entry] : ReadFile(file)) {
    const auto declared = entries_.find(name);
    if (declared == entries_.end()) {
      throw StartupError(fmt::format("{}: there is no setting \"{}\"", file.string(), name));
    }
    if (declared->second.isNumber != entry.isNumber) {
      // The kinds differ here, so a number in the file means that a text was declared.
      throw StartupError(fmt::format("{}: \"{}\" must be {}", file.string(), name,
                                     entry.isNumber ? "a text" : "a whole number"));
    }
    declared->second = entry;
  }
}

void Settings::Set(const std::string& name, std::string value) {
  // Called for its throw: without it the next line would add an undeclared setting.
  Text(name);
  entries_[name].value = std::move(value);
}

const std::string& Settings::Text(const std::string& name) const {
  const auto found = entries_.find(name);
  if (found == entries_.end())
    throw StartupError(fmt::format("the content declares no setting \"{}\"", name));
  return found->second.value;
}

int Settings::Number(const std::string& name) const {
  return int(std::strtol(Text(name).c_str(), nullptr, 10));
}
