#pragma once

#include <cstdint>
#include <string>

// Each plays one whole match from a seed, on the calling thread, and throws when it fails.
void SoakComputers(uint64_t seed);
void SoakSolo(uint64_t seed);
void SoakPassAndPlay(uint64_t seed);
void SoakTwoHumans(uint64_t seed);
void SoakMonkey(uint64_t seed);
void SoakTutorial(uint64_t seed);
void SoakResume(uint64_t seed);
void SoakExpansion(uint64_t seed);
void SoakOnline(uint64_t seed);
void SoakOnlineFaults(uint64_t seed);
void SoakOnlineProcesses(uint64_t seed);

// Counts something a match met, over the whole run, so that --tally can show what the run covered.
void Tally(const std::string& what);
