#pragma once

// Discards what is printed to the terminal while it lives. The sound and video libraries report there each
// driver that they try in vain.
class QuietTerminal {
 public:
  QuietTerminal();
  ~QuietTerminal();
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;

 private:
  int terminal_;
};
