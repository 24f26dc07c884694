#pragma once

#include <string>

#include "Platform/Core/Math.h"

enum class Key { None, Back, Enter, Tab, Backspace, Delete, Left, Right, Home, End, Paste, SelectAll };

// One thing a person did, as a backend or the robot player reports it.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text, Composition };

  Type type;
  Vec2 position;    // pointer and wheel
  int pointer = 0;  // 0 is the mouse, which also moves while it is up
  float wheel = 0;  // notches away from the person
  Key key = Key::None;
  std::string text;  // UTF-8
};
