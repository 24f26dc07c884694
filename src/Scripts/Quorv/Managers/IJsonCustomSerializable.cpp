/*
 * Implements a dictionary that keeps insertion order in a vector and finds keys through a map of
 * positions.
 */
#include "Scripts/Quorv/Managers/IJsonCustomSerializable.h"

#include <stdexcept>

void JsonDict::Add(std::string key, std::string value) {
  // The size before the append is the new entry's index, so the third key gets 2. A duplicate
  // throws before the entries change.
  if (!positions_.try_emplace(key, entries_.size()).second)
    throw std::invalid_argument("duplicate key " + key);
  entries_.emplace_back(std::move(key), std::move(value));
}

const std::string* JsonDict::Find(std::string_view key) const {
  const auto found = positions_.find(key);
  // The pointer leads into the vector, so a later Add may invalidate it.
  return found == positions_.end() ? nullptr : &entries_[found->second].second;
}

const std::string& JsonDict::At(std::string_view key) const {
  if (const std::string* value = Find(key)) return *value;
  throw std::out_of_range("no key " + std::string(key));
}
