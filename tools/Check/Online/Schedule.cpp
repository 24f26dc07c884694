#include "Check/Online/Schedule.h"

#include <fmt/format.h>

#include <fstream>

namespace {

Schedule ReadFile(const std::string& path) {
  std::ifstream file(path);
  double ran = 0, waited = 0;
  if (!(file >> ran >> waited)) return {};
  return {ran / 1e9, waited / 1e9};
}

}  // namespace

Schedule ReadSchedule() {
  return ReadFile("/proc/thread-self/schedstat");
}

Schedule ReadSchedule(pid_t pid) {
  return ReadFile(fmt::format("/proc/{}/task/{}/schedstat", pid, pid));
}

bool WasStarved(Schedule before, Schedule after, double seconds) {
  return seconds > 0 && after.waited - before.waited >= seconds / 2;
}
