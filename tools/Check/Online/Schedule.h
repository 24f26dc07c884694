#pragma once

#include <sys/types.h>

// How long a process's main thread has run on a core and how long it has waited, runnable, for one, and how
// long its other threads have waited, in seconds. A game that draws no frame while it waits for a core is
// starved by a busy machine; one that runs or sleeps meanwhile is itself at fault. A frame also waits on the
// renderer's own threads, asleep, while those wait for a core. Zeros when the kernel does not keep the
// figures.
struct Schedule {
  double ran = 0;
  double waited = 0;
  double helpersWaited = 0;  // summed over the other threads
  int helpers = 0;
};

Schedule ReadSchedule();           // of the calling process
Schedule ReadSchedule(pid_t pid);  // of another process

// What a span lost to waiting for a core along a frame's way: the main thread's wait, and that of a helper
// thread as the helpers waited on average, since they draw side by side while the main thread waits for all.
double WaitedForACore(Schedule before, Schedule after);
// Whether a span in which a process drew nothing went mostly on waiting for a core.
bool WasStarved(Schedule before, Schedule after, double seconds);
