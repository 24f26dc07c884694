#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

// Debug and Warning record what the game handles; Error records a defect, and fails any test or soak.
namespace Log {

enum class Level { Debug, Warning, Error };
using Listener = std::function<void(Level, std::string_view)>;

// Sends the whole log to `file`, and warnings and errors to the terminal as well.
void Open(const std::filesystem::path& file);

// Takes this thread's lines in place of the log for as long as it lives.
class Capture {
 public:
  explicit Capture(Listener listener);
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

 private:
  Listener outer_;
};

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Log
