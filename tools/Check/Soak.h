#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SoakOptions {
  std::string mode;
  int matches = 10;
  uint64_t seed = 1;  // match i is played from seed + i
  int threads = 0;    // 0 for every core
  bool tally = false;
  bool progress = false;  // a line for every match as it ends
};

std::vector<std::string> SoakModeNames();

// Plays whole matches headless and prints each failure with its seed. True when none failed.
bool RunSoak(const SoakOptions& options);
