#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Scene/World.h"

// A folder that lasts as long as this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The game on this thread, headless, in a home folder of its own, with its log kept for inspection.
// No scene is loaded yet.
class Sandbox {
 public:
  static constexpr float kFrame = 1.f / 30;

  explicit Sandbox(uint64_t seed = 1);
  // Around a world that the caller has set up, such as a whole game's. Relaunch makes a headless one.
  Sandbox(std::unique_ptr<World> world, uint64_t seed);

  World& GetWorld() { return *world_; }
  const std::filesystem::path& Home() const { return home_.Path(); }
  // Quits and starts again over the same home folder.
  void Relaunch();

  void Step();
  void Run(float realSeconds);
  // False when `realSeconds` pass first.
  bool RunUntil(const std::function<bool()>& condition, float realSeconds = 120);

  bool Logged(std::string_view text) const;
  // What Run and RunUntil take a step to last: the fixed step, or a window's frame where one sets the pace.
  float frameSeconds = kFrame;
  std::vector<std::string> log;     // every line
  std::vector<std::string> errors;  // those that mean a defect

  // When set, runs in place of the plain world step: to draw as well, or to take turns with other games.
  std::function<void()> stepper;
  // Runs on each new world, to hand it transports and settings.
  std::function<void(World&)> onLaunch;

 private:
  uint64_t seed_;
  TemporaryFolder home_;
  Log::Capture capture_;
  std::unique_ptr<World> world_;
};
