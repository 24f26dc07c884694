/*
 * Evaluates Catmull-Rom curves in two forms: an open one through a span of points, and a closed
 * one that wraps around. The closed path measures itself once at construction, and lookups by
 * length then search that table to find where on the curve to evaluate.
 */
#include "Platform/Animation/SplinePath.h"

#include <algorithm>
#include <cmath>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "Platform/Animation/Tween.h"

namespace {

constexpr size_t kSamples = 256;

}  // namespace

Vec3 Tween::PointOnPath(std::span<const Vec3> points, float fraction) {
  if (points.size() < 2) return points.empty() ? Vec3() : points[0];
  const size_t last = points.size() - 1;
  const float place = Clamp01(fraction) * float(last);
  // The cap keeps fraction 1 on the last segment: with 4 points, place is 3 and i is 2, so the
  // curve is taken at the end of that segment.
  const size_t i = std::min(size_t(place), last - 1);
  // The ends have no outer neighbour, so one is made by mirroring: points 0 and 3 give -3 before
  // them.
  const Vec3 before = i > 0 ? points[i - 1] : 2.f * points[0] - points[1];
  const Vec3 after = i + 1 < last ? points[i + 2] : 2.f * points[last] - points[last - 1];
  return glm::catmullRom(before, points[i], points[i + 1], after, place - float(i));
}

SplinePath::SplinePath(std::vector<Vec3> points) : points_(std::move(points)), lengths_{0} {
  for (size_t i = 0; i < kSamples; ++i) {
    lengths_.push_back(lengths_.back() +
                       glm::distance(Curve(float(i) / kSamples), Curve(float(i + 1) / kSamples)));
  }
}

Vec3 SplinePath::Curve(float fractionOfPoints) const {
  const size_t count = points_.size();
  const float place = glm::fract(fractionOfPoints) * float(count);
  // Adding count before subtracting 1 keeps the unsigned index from going below zero; with 5
  // points, place 0 looks back to point 4. There must be at least one point.
  const auto at = [&](size_t offset) { return points_[(size_t(place) + count + offset - 1) % count]; };
  return glm::catmullRom(at(0), at(1), at(2), at(3), glm::fract(place));
}

Vec3 SplinePath::PositionAt(float fraction, bool ignoreNormalise) const {
  if (ignoreNormalise) return Curve(fraction);
  const float length = glm::fract(fraction) * lengths_.back();
  // Leaving out the first and last entries keeps both after[-1] and after[0] inside the table.
  const auto after = std::upper_bound(lengths_.begin() + 1, lengths_.end() - 1, length);
  const float within = (length - after[-1]) / std::max(after[0] - after[-1], 1e-6f);
  return Curve((float(after - lengths_.begin() - 1) + within) / kSamples);
}

Vec3 SplinePath::DirectionAt(float fraction, bool ignoreNormalise) const {
  constexpr float kStep = 0.005f;
  const Vec3 chord =
      PositionAt(fraction + kStep, ignoreNormalise) - PositionAt(fraction - kStep, ignoreNormalise);
  return ignoreNormalise ? chord : glm::normalize(chord);
}

float SplinePath::NearestFraction(Vec3 point, bool ignoreNormalise, int precision) const {
  const auto gap = [&](float fraction) {
    return glm::distance(PositionAt(fraction, ignoreNormalise), point);
  };
  float best = 0.5f;
  float step = 0.05f;
  for (int round = 0; round < std::max(precision, 1); ++round, step /= 10) {
    // The centre stays fixed while best moves. The first round spans the whole loop, 0.5 either
    // way in steps of 0.05; the next spans 0.05 either way in steps of 0.005.
    const float center = best;
    for (int i = -10; i <= 10; ++i) {
      if (gap(center + float(i) * step) < gap(best)) best = center + float(i) * step;
    }
  }
  return glm::fract(best);
}
