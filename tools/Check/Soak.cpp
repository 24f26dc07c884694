/*
 * Plays many seeded matches of one mode on several threads and reports how many failed. Each
 * worker takes the next match number from a shared counter, and Passes turns an exception into a
 * printed failure, so one bad match does not stop the rest.
 */
#include "Check/Soak.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "Check/Soak/SoakModes.h"

namespace {

struct Mode {
  const char* name;
  void (*play)(uint64_t seed);
};

constexpr Mode kModes[] = {
    {"computers", SoakComputers},
    {"solo", SoakSolo},
    {"pass", SoakPassAndPlay},
    {"two", SoakTwoHumans},
    {"monkey", SoakMonkey},
    {"tutorial", SoakTutorial},
    {"resume", SoakResume},
    {"expansion", SoakExpansion},
    {"online", SoakOnline},
    {"online-faults", SoakOnlineFaults},
    {"online-processes", SoakOnlineProcesses},
};

// Guards tally while matches run, since Tally is called from the worker threads.
std::mutex tallyMutex;
std::map<std::string, int> tally;

bool Passes(const Mode& mode, uint64_t seed, bool progress) {
  const auto began = std::chrono::steady_clock::now();
  try {
    mode.play(seed);
    if (progress) {
      fmt::print("seed {}: passed in {:.0f} s\n", seed,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
      std::fflush(stdout);
    }
    return true;
  } catch (const std::exception& failure) {
    fmt::print("seed {}: {}\n", seed, failure.what());
    std::fflush(stdout);
    return false;
  }
}

}  // namespace

void Tally(const std::string& what) {
  const std::scoped_lock lock(tallyMutex);
  ++tally[what];
}

std::vector<std::string> SoakModeNames() {
  std::vector<std::string> names;
  for (const Mode& mode : kModes) names.emplace_back(mode.name);
  return names;
}

bool RunSoak(const SoakOptions& options) {
  // The result is dereferenced directly, so options.mode must be one of the SoakModeNames.
  const Mode& mode = *std::ranges::find(kModes, options.mode, &Mode::name);
  std::atomic<int> next = 0;
  std::atomic<int> failed = 0;
  const auto work = [&] {
    for (int match = next++; match < options.matches; match = next++) {
      // With seed 100 and three matches the seeds are 100, 101 and 102, whichever thread plays
      // them, so a printed seed identifies its match.
      failed += !Passes(mode, options.seed + uint64_t(match), options.progress);
    }
  };
  std::vector<std::jthread> threads(options.threads > 0 ? size_t(options.threads)
                                                        : std::max(std::thread::hardware_concurrency(), 1U));
  for (std::jthread& thread : threads) thread = std::jthread(work);
  // Destroying the threads joins them; only then are failed and tally final, and tally readable
  // without the lock.
  threads.clear();
  if (options.tally) {
    for (const auto& [what, count] : tally) fmt::print("{:6} {}\n", count, what);
  }
  fmt::print("{} matches, {} failed\n", options.matches, failed.load());
  return failed == 0;
}
