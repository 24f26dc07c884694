#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Animation/Ease.h"
#include "Platform/Scene/SceneObject.h"

// Changes over scaled time. A tween reads its starting value when its delay ends, replaces the tween of
// the same kind then running on its object, and ends silently when that object is destroyed.
namespace Tween {

struct Options {
  float time = 1;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  bool local = false;  // in the parent's space
  std::string name;
  std::function<void()> onComplete;
};

void MoveTo(SceneObject& object, Vec3 position, Options options);
void ScaleTo(SceneObject& object, Vec3 scale, Options options);
void RotateTo(SceneObject& object, Vec3 eulerDegrees, Options options);
void Shake(SceneObject& object, Vec3 amount, Options options);
void Value(SceneObject& owner, Vec3 from, Vec3 to, std::function<void(Vec3)> onUpdate, Options options);

void Stop(std::string_view name);
void Stop(const SceneObject& object);

// The smooth curve through `points`, of which point k lies at the fraction k / (count - 1).
Vec3 PointOnPath(std::span<const Vec3> points, float fraction);

}  // namespace Tween
