#include "Server/Accounts/Throttle.h"

#include <algorithm>

namespace {

// Past this many keys, the quiet ones are swept out before another is added.
constexpr std::size_t kKeysBeforeSweep = 100'000;

}  // namespace

std::int64_t Throttle::Take(const std::string& key, std::int64_t now) {
  const std::lock_guard lock(mutex_);
  if (records_.size() >= kKeysBeforeSweep && !records_.contains(key)) ForgetTheQuiet(now);
  Record& record = records_[key];
  if (record.attempts > 0 && now - record.last >= rule_.memory) record = {};
  const std::int64_t wait = record.attempts == 0 ? 0 : record.last + Wait(record.attempts) - now;
  if (wait > 0) return wait;
  ++record.attempts;
  record.last = now;
  return 0;
}

// A key left with no attempt is dropped, so that attempts refunded under ever new keys keep nothing.
void Throttle::Refund(const std::string& key) {
  const std::lock_guard lock(mutex_);
  const auto found = records_.find(key);
  if (found != records_.end() && --found->second.attempts <= 0) records_.erase(found);
}

void Throttle::Forget(const std::string& key) {
  const std::lock_guard lock(mutex_);
  records_.erase(key);
}

std::size_t Throttle::Keys() const {
  const std::lock_guard lock(mutex_);
  return records_.size();
}

std::int64_t Throttle::Wait(int attempts) const {
  if (attempts < rule_.free) return 0;
  const int doublings = std::min(attempts - rule_.free, 40);
  return std::min(rule_.firstWait << doublings, rule_.longestWait);
}

void Throttle::ForgetTheQuiet(std::int64_t now) {
  std::erase_if(records_, [&](const auto& entry) { return now - entry.second.last >= rule_.memory; });
}

bool OneAtATime::Begin(const std::string& key) {
  const std::lock_guard lock(mutex_);
  return busy_.insert(key).second;
}

void OneAtATime::End(const std::string& key) {
  const std::lock_guard lock(mutex_);
  busy_.erase(key);
}
