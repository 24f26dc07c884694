// The graphics driver keeps a few tables for the life of the process. Were it unloaded with the last window,
// the leak checker would lose sight of them and report them as ours.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}
