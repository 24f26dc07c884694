#pragma once

#include "Platform/Core/Math.h"

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // (0, 0) is the lower left corner and (1, 1) the upper right.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  // Whether the two share some area; rectangles that only touch do not.
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};
