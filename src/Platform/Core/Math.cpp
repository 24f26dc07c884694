/*
 * Adds stepping, rotation and box helpers to GLM for a left-handed space. Angles are degrees at
 * the interface and radians only inside, and EulerAngles undoes the order in which Euler combines
 * its turns.
 */
#include "Platform/Core/Math.h"

#include <cmath>

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  // Landing exactly on the target prevents overshoot, and for a step of 0 or more it also avoids
  // dividing by a zero distance.
  return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

Quat Euler(float x, float y, float z) {
  return glm::angleAxis(glm::radians(y), kUp) * glm::angleAxis(glm::radians(x), kRight) *
         glm::angleAxis(glm::radians(z), kForward);
}

Quat Euler(Vec3 degrees) {
  return Euler(degrees.x, degrees.y, degrees.z);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the element just past 1, where asin would give NaN.
  const float pitch = std::asin(std::clamp(-m[2][1], -1.f, 1.f));
  // Looking straight up or down, yaw and roll turn about the same axis, so yaw takes the whole
  // turn and roll is 0.
  if (std::abs(m[2][1]) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-m[0][2], m[0][0]), 0));
  return glm::degrees(Vec3(pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < 1e-6f) return {};
  forward = glm::normalize(forward);
  // An up parallel to `forward` fixes no sideways axis, so its components are rotated: (0, 1, 0)
  // becomes (0, 0, 1).
  const bool alongUp = glm::length(glm::cross(up, forward)) < 1e-5f;
  return glm::quatLookAtLH(forward, alongUp ? Vec3(up.z, up.x, up.y) : up);
}

Quat Slerp(Quat from, Quat to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center(matrix * Vec4(Center(), 1));
  const Vec3 half = Size() * 0.5f;
  // Absolute axes give the box around all eight corners without visiting them: a cube of side 2
  // turned 45 degrees about y reaches 1.41 along x.
  const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                     glm::abs(Vec3(matrix[2])) * half.z;
  return {center - reach, center + reach};
}
