#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z away. Angles are in degrees.
// Screen points are in window pixels from the lower left corner.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // sRGB r, g, b and alpha, each 0..1

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

constexpr Color WithAlpha(Color color, float alpha) {
  return {color.r, color.g, color.b, alpha};
}

constexpr float Clamp01(float value) {
  return std::clamp(value, 0.f, 1.f);
}

// `t` is limited to 0..1.
template <class T>
T Lerp(T from, T to, float t) {
  return from + (to - from) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// Applied z, then x, then y. A positive x pitches down; a positive y turns right.
Quat Euler(float x, float y, float z);
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);
// The rotation that points z along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);

struct Ray {
  Vec3 origin;
  Vec3 direction;  // of unit length

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box.
struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Bounds Transformed(const Mat4& matrix) const;
};
