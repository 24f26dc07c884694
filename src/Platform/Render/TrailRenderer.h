#pragma once

#include <vector>

#include "Platform/Render/Renderer.h"

// A dotted line left behind a moving object: flat discs of the renderer's colour.
class TrailRenderer : public Renderer {
 public:
  TrailRenderer() : Renderer(Kind::Trail) {}
  void LateUpdate() override;

  Bounds WorldBounds() const override;
  const std::vector<Vec3>& Dots() const { return dots_; }
  float DotRadius() const { return height * 0.36f; }

  bool emit = true;
  float height = 0.6f;  // across the line
  float width = 1;      // of one dot and its gap, along the line

 private:
  std::vector<Vec3> dots_;
};
