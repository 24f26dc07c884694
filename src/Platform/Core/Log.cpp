/*
 * Formats each line and hands it either to the calling thread's capture or to one process-wide
 * spdlog logger. That logger starts with a terminal sink, and Open adds a rotating file beside it.
 * A captured line reaches neither.
 */
#include "Platform/Core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace Log {
namespace {

constexpr size_t kMaxFileSize = 4 << 20;

thread_local Listener capture;

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    auto terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    terminal->set_level(spdlog::level::warn);
    terminal->set_pattern("%l: %v");
    spdlog::logger made("varnelo", terminal);
    made.set_level(spdlog::level::debug);
    // Debug is the lowest level that passes, so each line is flushed at once and a crash loses
    // little.
    made.flush_on(spdlog::level::debug);
    return made;
  }();
  return logger;
}

}  // namespace

void Open(const std::filesystem::path& file) {
  try {
    Logger().sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kMaxFileSize, 1));
  } catch (const spdlog::spdlog_ex& error) {
    Warning("No log file: {}", error.what());
  }
}

// Captures nest: each keeps the listener it displaced and restores it, so they must end in reverse
// order, on the thread that made them.
Capture::Capture(Listener listener) : outer_(std::exchange(capture, std::move(listener))) {}

Capture::~Capture() {
  capture = std::move(outer_);
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
  const std::string line = fmt::vformat(format, args);
  if (capture) return capture(level, line);
  // In the order of Level, whose value is the index.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn,
                                                   spdlog::level::err};
  Logger().log(kLevels[static_cast<int>(level)], line);
}

}  // namespace Log
