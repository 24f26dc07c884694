#pragma once

#include <sys/types.h>

// How long a thread has run on a core and how long it has waited, runnable, for one, in seconds. A game that
// draws no frame while it waits for a core is starved by a busy machine; one that runs or sleeps meanwhile
// is itself at fault. Zeros when the kernel does not keep the figures.
struct Schedule {
  double ran = 0;
  double waited = 0;
};

Schedule ReadSchedule();           // of the calling thread
Schedule ReadSchedule(pid_t pid);  // of a process's main thread

// Whether a span in which a thread drew nothing went mostly on waiting for a core.
bool WasStarved(Schedule before, Schedule after, double seconds);
