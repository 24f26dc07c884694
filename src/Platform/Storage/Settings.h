#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "Platform/Scene/Service.h"

// Addresses, ids and credentials, by dotted name ("rooms.address"). Every setting is declared, with its
// default, in a JSON file of content/settings/; the file given to --settings overrides some of them.
class Settings : public WorldService {
 public:
  Settings();

  // Throws a StartupError for a malformed file, an unknown name or a value of the wrong type.
  void Override(const std::filesystem::path& file);
  void Set(const std::string& name, std::string value);

  const std::string& Text(const std::string& name) const;
  int Number(const std::string& name) const;

 private:
  struct Entry {
    std::string value;
    bool isNumber;
  };

  static std::map<std::string, Entry> ReadFile(const std::filesystem::path& file);

  std::map<std::string, Entry> entries_;
};
