#pragma once

#include "Platform/Core/Math.h"

// Where an element lies in its parent's rectangle, in interface units, y up. The anchors are fractions of
// the parent; `size` adds to the span between them.
struct Place {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition;
  Vec2 size;

  // Its centre at (x, y) from the parent's centre.
  static Place At(float x, float y, float w, float h) { return Pin({0.5f, 0.5f}, {x, y}, {w, h}); }
  // Centred, or wherever a LayoutRow puts it.
  static Place Size(float w, float h) { return At(0, 0, w, h); }

  // Against a side or corner. Distances from a named side count inward; along a side, from its middle.
  static Place TopLeft(float x, float y, float w, float h) { return Pin({0, 1}, {x, -y}, {w, h}); }
  static Place Top(float x, float y, float w, float h) { return Pin({0.5f, 1}, {x, -y}, {w, h}); }
  static Place TopRight(float x, float y, float w, float h) { return Pin({1, 1}, {-x, -y}, {w, h}); }
  static Place Left(float x, float y, float w, float h) { return Pin({0, 0.5f}, {x, y}, {w, h}); }
  static Place Right(float x, float y, float w, float h) { return Pin({1, 0.5f}, {-x, y}, {w, h}); }
  static Place BottomLeft(float x, float y, float w, float h) { return Pin({0, 0}, {x, y}, {w, h}); }
  static Place Bottom(float x, float y, float w, float h) { return Pin({0.5f, 0}, {x, y}, {w, h}); }
  static Place BottomRight(float x, float y, float w, float h) { return Pin({1, 0}, {-x, y}, {w, h}); }

  // The whole parent, less margins.
  static Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
  static Place Fill(float left, float top, float right, float bottom) {
    return {Vec2(0), Vec2(1), Vec2(0.5f), Vec2(left - right, bottom - top) * 0.5f,
            -Vec2(left + right, top + bottom)};
  }

  // The parent's whole width less a margin on each side, `y` in from the top or the bottom.
  static Place TopBand(float y, float h, float margin = 0) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {-2 * margin, h}};
  }
  static Place BottomBand(float y, float h, float margin = 0) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {-2 * margin, h}};
  }

  // The same point of the element and of its parent, `offset` apart.
  static Place Pin(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
};
