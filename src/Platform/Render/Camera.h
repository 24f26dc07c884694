#pragma once

#include <array>

#include "Platform/Scene/SceneObject.h"

// Looks along its object's z and fills the window. Of the live cameras, the one of greatest depth is
// drawn and picked through.
class Camera : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  static Ref<Camera> Top();

  Mat4 View() const;        // world to camera space, which is left-handed too
  Mat4 Projection() const;  // camera space to clip space, z in -1..1
  Ray ScreenPointToRay(Vec2 point) const;
  Vec3 ScreenToWorldPoint(Vec2 point, float distance) const;
  // z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  bool Sees(const Bounds& bounds) const;

  float depth = 0;
  float fieldOfView = 34;  // vertical
  bool orthographic = false;
  float orthographicSize = 5;  // half the height seen
  float nearPlane = 0.3f;
  float farPlane = 200;
  uint32_t cullingMask = ~0u;  // a bit a layer, for drawing and picking

  // The air and the light of this view. The haze tends to the background colour.
  Color background = Rgb(0xF1E6CF);
  Vec2 haze{60, 160};                        // from, to
  Vec3 lightDirection{0.5f, -0.75f, 0.42f};  // the way the light travels
  float shadowDistance = 70;                 // 0 for no shadows

 private:
  struct FrustumKey {
    unsigned matrixVersion;
    float fieldOfView, orthographicSize, aspect;
    bool operator==(const FrustumKey&) const = default;
  };

  mutable FrustumKey frustumKey_{};
  mutable std::array<Vec4, 6> frustum_;
};

// Image effects: each acts while it is live on the object of the camera being drawn.
class ColorGrading : public Component {};
class Bloom : public Component {};
class MotionBlur : public Component {};
class AmbientOcclusion : public Component {};
class DepthOfField : public Component {
 public:
  Vec2 blur{40, 90};  // the distances where it begins and is full
};
