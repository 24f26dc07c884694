#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "Platform/Input/InputEvent.h"

union SDL_Event;

// Turns the system's events into the game's.
class EventTranslator {
 public:
  // Null for an event that is no input.
  std::optional<InputEvent> Translate(const SDL_Event& event);

  Vec2 windowSize{1280, 720};  // in pixels
  Vec2 pixelsPerPoint{1};

 private:
  InputEvent Mouse(InputEvent::Type type, int x, int y);
  std::optional<InputEvent> Finger(InputEvent::Type type, const SDL_Event& event);

  Vec2 mouse_;
  std::map<int64_t, int> fingers_;  // the pointer number of each that is down
  int nextPointer_ = 1;
};
