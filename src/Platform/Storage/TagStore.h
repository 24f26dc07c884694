#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A tag is missing, or does not hold what its reader needs.
class BadTag : public std::runtime_error {
 public:
  explicit BadTag(const std::string& tag) : std::runtime_error("bad tag " + tag) {}
};

// Values by tag, as one file holds them: a line with a checksum, then a JSON object.
class TagStore {
 public:
  using Value = std::variant<bool, int, std::string, std::vector<float>>;

  // None for bytes that are cut, altered or of another kind.
  static std::optional<TagStore> Decode(std::string_view bytes);
  // The same without the line of the checksum.
  static std::optional<TagStore> FromJson(std::string_view json);
  std::string Encode() const;

  void Save(std::string tag, Value value) { values_[std::move(tag)] = std::move(value); }
  void Delete(const std::string& tag) { values_.erase(tag); }
  bool Exists(const std::string& tag) const { return values_.contains(tag); }
  std::vector<std::string> TagsStartingWith(const std::string& prefix) const;

  // These throw a BadTag.
  template <class T>
  const T& Load(const std::string& tag) const {
    const auto found = values_.find(tag);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    if (!value) throw BadTag(tag);
    return *value;
  }
  int LoadBetween(const std::string& tag, int least, int most) const;
  const std::vector<float>& LoadFloats(const std::string& tag, size_t count) const;

  // For a tag that older files lack.
  template <class T>
  T LoadOr(const std::string& tag, T fallback) const {
    return Exists(tag) ? Load<T>(tag) : fallback;
  }

 private:
  std::map<std::string, Value> values_;
};
