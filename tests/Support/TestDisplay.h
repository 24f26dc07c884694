#pragma once

#include <sys/types.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Core/Math.h"

// An X display of a test's own. Without a manager, nothing arranges its windows; with one, a small stand-in
// for a window manager frames each window a moment after it is shown, as real ones do. A named manager tells
// the window its frame; one that does not name itself, as the oldest do, takes the window into a frame
// window of its own and puts that frame where the window asks to go. Not started where there is no X server
// to run.
class TestDisplay {
 public:
  TestDisplay(glm::ivec2 size, bool managed, bool named = true);
  ~TestDisplay();
  TestDisplay(const TestDisplay&) = delete;
  TestDisplay& operator=(const TestDisplay&) = delete;

  bool Started() const { return started_; }
  // Asks each window on the display to close, as a manager's close button does.
  void AskWindowsToClose() const;
  // The upper left corner and the size of each window shown on the display, a frame included.
  std::vector<std::pair<glm::ivec2, glm::ivec2>> ShownWindows() const;

  // The frame that the stand-in draws around each window.
  static constexpr int kTop = 20, kSide = 1, kBottom = 5;

 private:
  void Manage(std::string name, bool named);

  pid_t server_ = 0;
  bool started_ = false;
  std::string name_;
  std::optional<std::string> before_;
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> managing_ = false;
  std::thread manager_;
};
