// The font library's caches are filled by a worker thread of the text layout library, and what that thread
// holds when the process ends is sometimes reported as lost. None of it is ours to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
