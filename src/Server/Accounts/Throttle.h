#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

// Spaces out the attempts made under one key (an e-mail address, a client's address): the first few go
// through, then each must wait twice as long as the one before, up to a longest wait. A key that has been
// quiet for a while starts afresh. Times are seconds.
class Throttle {
 public:
  struct Rule {
    int free;                  // attempts that need not wait
    std::int64_t firstWait;    // before the one after those
    std::int64_t longestWait;  // it grows no further
    std::int64_t memory;       // quiet for this long, a key is forgotten
  };

  explicit Throttle(Rule rule) : rule_(rule) {}

  // Counts an attempt and returns 0, or the seconds that the key must still wait, counting nothing.
  std::int64_t Take(const std::string& key, std::int64_t now);
  // The attempt turned out to be one that does not count.
  void Refund(const std::string& key);
  // Starts the key afresh.
  void Forget(const std::string& key);
  // How many keys it keeps a record of.
  std::size_t Keys() const;

 private:
  struct Record {
    int attempts = 0;
    std::int64_t last = 0;
  };

  std::int64_t Wait(int attempts) const;
  void ForgetTheQuiet(std::int64_t now);

  const Rule rule_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Record> records_;
};

// The keys (clients' addresses) that have an attempt under way: each may have one at a time.
class OneAtATime {
 public:
  // False when the key has one under way already.
  bool Begin(const std::string& key);
  void End(const std::string& key);

 private:
  std::mutex mutex_;
  std::unordered_set<std::string> busy_;
};
