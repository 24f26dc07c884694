/*
 * Runs a game world in a temporary home folder, records its log and advances it frame by frame.
 * Run and RunUntil turn seconds into a number of calls to Step, which hands over to stepper where
 * one is set.
 */
#include "Check/Sandbox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Scenes/Scenes.h"

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "varnelo-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// The capture is in place before Relaunch, so start-up lines are kept too. onLaunch is still empty
// here and first runs on a later Relaunch.
Sandbox::Sandbox(uint64_t seed)
    : seed_(seed), capture_([this](Log::Level level, std::string_view line) {
        log.emplace_back(line);
        if (level == Log::Level::Error) errors.emplace_back(line);
      }) {
  Relaunch();
}

Sandbox::Sandbox(std::unique_ptr<World> world, uint64_t seed)
    : seed_(seed),
      capture_([this](Log::Level level, std::string_view line) {
        log.emplace_back(line);
        if (level == Log::Level::Error) errors.emplace_back(line);
      }),
      world_(std::move(world)) {}

void Sandbox::Relaunch() {
  // The old world must be gone before the new one opens the same folder.
  world_.reset();
  world_ = std::make_unique<World>(Folders::Under(Home()), seed_);
  seed_ = seed_ * 6364136223846793005U + 1;
  SetUpGame(*world_);
  if (onLaunch) onLaunch(*world_);
}

void Sandbox::Step() {
  stepper ? stepper() : world_->Step(kFrame);
}

void Sandbox::Run(float realSeconds) {
  for (long left = std::lround(realSeconds / frameSeconds); left > 0; --left) Step();
}

bool Sandbox::RunUntil(const std::function<bool()>& condition, float realSeconds) {
  // The condition is tested before the first step and again after the last, so success on the
  // final frame still counts.
  for (long left = std::lround(realSeconds / frameSeconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

bool Sandbox::Logged(std::string_view text) const {
  return std::ranges::any_of(log,
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
}
