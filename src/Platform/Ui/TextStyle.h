#pragma once

#include "Platform/Core/Math.h"

enum class Face { Body, Bold, Title };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  Face face = Face::Body;
  float size = 20;
  float minSize = 12;  // it shrinks down to this to fit its rectangle
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wraps = true;
  // Otherwise <color=#RRGGBB>, <b> and <i> are tags. Set it for any text that comes from outside the game;
  // a plain text that still does not fit ends in an ellipsis.
  bool plain = false;
  Color outline{0, 0, 0, 0};  // for words over a picture

  bool operator==(const TextStyle&) const = default;
};
