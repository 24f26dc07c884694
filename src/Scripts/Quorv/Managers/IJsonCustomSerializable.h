#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Keys and the text of their values, in the order in which they were added.
class JsonDict {
 public:
  using Entry = std::pair<std::string, std::string>;

  // Throws std::invalid_argument for a key that is already there.
  void Add(std::string key, std::string value);
  // Null for an absent key.
  const std::string* Find(std::string_view key) const;
  // Throws std::out_of_range for an absent key.
  const std::string& At(std::string_view key) const;
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  std::map<std::string, size_t, std::less<>> positions_;
};

// An object that is stored in the library's JSON dialect. It also has a constructor that takes a JsonDict.
class IJsonCustomSerializable {
 public:
  virtual ~IJsonCustomSerializable() = default;

  virtual JsonDict toDict() const = 0;
};
