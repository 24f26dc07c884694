#pragma once

#include <cstddef>
#include <map>

// Values made on first use and dropped when they have gone unused for a while.
template <class Key, class Value>
class AgingCache {
 public:
  // The reference lasts until the next Advance.
  template <class Make>
  Value& Get(const Key& key, Make make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, Entry{make()}).first;
    found->second.idle = 0;
    return found->second.value;
  }

  // Lets `seconds` pass, keeping each value for `lifeOf(value)` seconds after its last use. What has been
  // used since the last call always stays.
  template <class LifeOf>
  void Advance(float seconds, LifeOf lifeOf) {
    std::erase_if(entries_, [&](const auto& item) { return item.second.idle > lifeOf(item.second.value); });
    for (auto& [key, entry] : entries_) entry.idle += seconds;
  }

  template <class WeightOf>
  size_t Total(WeightOf weightOf) const {
    size_t total = 0;
    for (const auto& [key, entry] : entries_) total += weightOf(entry.value);
    return total;
  }

 private:
  struct Entry {
    Value value;
    float idle = 0;
  };

  std::map<Key, Entry> entries_;
};
