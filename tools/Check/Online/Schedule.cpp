/*
 * Adds up, from the schedstat files under /proc, how long the threads of a process ran and how
 * long they waited for a core. WaitedForACore and WasStarved compare two such readings of one
 * process, which must be passed in the order they were taken.
 */
#include "Check/Online/Schedule.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>

namespace {

std::optional<std::pair<double, double>> ReadThread(const std::filesystem::path& file) {
  std::ifstream in(file);
  double ran = 0, waited = 0;
  if (!(in >> ran >> waited)) return std::nullopt;
  // The kernel counts nanoseconds, so 1500000000 becomes 1.5 seconds.
  return std::pair{ran / 1e9, waited / 1e9};
}

// A helper thread that ends between two readings takes its figures with it, which can only make a span look
// less starved than it was.
Schedule ReadThreads(const std::filesystem::path& process, const std::string& main) {
  Schedule schedule;
  std::error_code failed;
  // A directory that cannot be opened gives an empty loop and a schedule of zeros, not an
  // exception.
  for (const auto& thread : std::filesystem::directory_iterator(process / "task", failed)) {
    const auto figures = ReadThread(thread.path() / "schedstat");
    if (!figures) continue;
    // On Linux the main thread's id equals the process id.
    if (thread.path().filename() == main) {
      std::tie(schedule.ran, schedule.waited) = *figures;
    } else {
      schedule.helpersWaited += figures->second;
      ++schedule.helpers;
    }
  }
  return schedule;
}

}  // namespace

Schedule ReadSchedule() {
  return ReadSchedule(getpid());
}

Schedule ReadSchedule(pid_t pid) {
  return ReadThreads(fmt::format("/proc/{}", pid), std::to_string(pid));
}

double WaitedForACore(Schedule before, Schedule after) {
  // At least 1, so a process without helpers does not divide by zero.
  const int helpers = std::max({before.helpers, after.helpers, 1});
  return after.waited - before.waited + std::max(0.0, after.helpersWaited - before.helpersWaited) / helpers;
}

bool WasStarved(Schedule before, Schedule after, double seconds) {
  return seconds > 0 && WaitedForACore(before, after) >= seconds / 2;
}
