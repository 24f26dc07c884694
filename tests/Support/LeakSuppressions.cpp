// The font library's caches are filled by a worker thread of the text layout library, and what that thread
// holds when the process ends is sometimes reported as lost. So is what the message bus library keeps of the
// connection that the window library opens on a real display. None of it is ours to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
