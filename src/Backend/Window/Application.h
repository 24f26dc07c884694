#pragma once

#include <chrono>
#include <memory>

#include "Backend/Render/FrameRenderer.h"
#include "Backend/Window/Events.h"
#include "Backend/Window/Window.h"

class AudioOutput;
class World;

// Shows a world in a window, sounds it and feeds it input.
class Application {
 public:
  // Fills in the world's Device, so make it before the first scene is loaded.
  explicit Application(World& world);
  ~Application();

  // Until the window is closed or the game asks to quit.
  void Run();
  // One frame of it, for a caller that runs the loop itself.
  void Step();
  bool IsDone() const;

 private:
  using Clock = std::chrono::steady_clock;

  void ReadEvents();
  void FollowRequests();
  void FollowTextInput();
  void PlaySound();
  void WaitForNextFrame();

  World& world_;
  Window window_;
  FrameRenderer renderer_;
  EventTranslator events_;
  std::unique_ptr<AudioOutput> audio_;
  Clock::time_point frameDue_;
  Clock::time_point lastFrame_;
};
