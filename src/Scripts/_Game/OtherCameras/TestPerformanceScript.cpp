/*
 * Turns focuspoint and the children of each group about the up axis, each under its own switch and
 * scaled by frame time.
 */
#include "Scripts/_Game/OtherCameras/TestPerformanceScript.h"

#include "Platform/Scene/Time.h"

namespace {

// Degrees a second.
constexpr float kCameraSpeed = 10;
constexpr float kSpinSpeed = 50;

}  // namespace

void TestPerformanceScript::Update() {
  if (isRotatingCamera) focuspoint->Rotate(kUp * kCameraSpeed * Time::Delta());
  if (!isRotating) return;
  for (const Ref<SceneObject>& group : groups) {
    for (const Ref<SceneObject>& child : group->Children()) child->Rotate(kUp * kSpinSpeed * Time::Delta());
  }
}
