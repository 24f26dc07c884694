#pragma once

#include <vector>

#include "Platform/Scene/SceneObject.h"

// A closed smooth path through points of the world. A fraction wraps around; it is of the path's length,
// or with `ignoreNormalise` of its number of points.
class SplinePath : public Component {
 public:
  explicit SplinePath(std::vector<Vec3> points);

  Vec3 PositionAt(float fraction, bool ignoreNormalise = false) const;
  // Of unit length unless `ignoreNormalise`.
  Vec3 DirectionAt(float fraction, bool ignoreNormalise = false) const;
  // Each step of `precision` narrows the search tenfold.
  float NearestFraction(Vec3 point, bool ignoreNormalise = false, int precision = 3) const;

 private:
  Vec3 Curve(float fractionOfPoints) const;

  std::vector<Vec3> points_;
  std::vector<float> lengths_;  // walked up to each sample
};
