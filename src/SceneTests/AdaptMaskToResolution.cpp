/*
 * Sets a uniform scale from the screen's aspect and the panorama camera's field of view: 16:9 at
 * 60 degrees gives about 2.67.
 */
#include "SceneTests/AdaptMaskToResolution.h"

#include "Platform/Render/Camera.h"
#include "Platform/Scene/Device.h"
#include "Scripts/_Game/CameraNewControlsScript.h"

void AdaptMaskToResolution::Update() {
  if (Object().LocalScale() != Vec3(oldScale)) RefreshScale();
}

void AdaptMaskToResolution::RefreshScale() {
  // The aspect must come first, since 768 / 1024 alone is 0 in integers.
  oldScale = Service<Device>().Aspect() * 768 / 1024;
  // Needs `ccs` and its camera to exist when Start runs.
  const float fieldOfView = CameraNewControlsScript::ccs->cameraPanoramas->Get<Camera>()->fieldOfView;
  Object().SetLocalScale(oldScale * fieldOfView / 30);
}
