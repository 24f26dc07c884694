/*
 * Leaves a dot for each full spacing the object has moved, and bounds the dots.
 */
#include "Platform/Render/TrailRenderer.h"

void TrailRenderer::LateUpdate() {
  if (!emit) return;
  const Vec3 head = Object().Position();
  // The floor ends the loop below: with a spacing of 0 it would add dots forever.
  const float spacing = std::max(width * 0.7f, 0.05f);
  if (dots_.empty()) dots_.push_back(head);
  while (glm::distance(dots_.back(), head) >= spacing)
    dots_.push_back(MoveTowards(dots_.back(), head, spacing));
}

Bounds TrailRenderer::WorldBounds() const {
  Bounds bounds{Object().Position(), Object().Position()};
  for (const Vec3& dot : dots_)
    bounds = {glm::min(bounds.min, dot - height), glm::max(bounds.max, dot + height)};
  return bounds;
}
