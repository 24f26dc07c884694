#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Scripts/EnumNames.h"

// A table of content/tables, or one entry of it. Whatever is missing or out of range throws a StartupError
// that names the file and the entry.
class TableEntry {
 public:
  static TableEntry Open(const std::string& file);

  std::vector<TableEntry> Entries(const char* key) const;
  int Number(const char* key, int least, int most) const;
  std::vector<int> Numbers(const char* key, size_t atLeast) const;
  std::string Text(const char* key) const;
  bool Flag(const char* key) const;  // false when missing

  template <class Enum>
  Enum Choice(const char* key, Enum first, Enum last) const {
    const auto value = ParseEnum<Enum>(Text(key));
    Require(value && *value >= first && *value <= last,
            "unknown " + std::string(key) + " \"" + Text(key) + '"');
    return *value;
  }

  void Require(bool condition, const std::string& problem) const;

 private:
  TableEntry(std::shared_ptr<const nlohmann::json> json, std::string place);
  const nlohmann::json& Field(const char* key) const;

  std::shared_ptr<const nlohmann::json> json_;
  std::string place_;
};
