/*
 * Keeps the camera's starting field of view from Awake for narrower screens; an aspect of 2.0
 * selects fovFactor, and 2.2 selects fovFactorReallyWide.
 */
#include "Scripts/_IOSStuff/iPhoneXCameraScript.h"

#include "Platform/Render/Camera.h"
#include "Platform/Scene/Device.h"

void iPhoneXCameraScript::Awake() {
  oldFOV = Get<Camera>()->fieldOfView;
}

void iPhoneXCameraScript::RefreshCameraWithResolution() {
  const float aspect = Service<Device>().Aspect();
  Get<Camera>()->fieldOfView = aspect >= 2.18f      ? fovFactorReallyWide
                               : aspect >= 16.f / 9 ? fovFactor
                                                    : oldFOV;
}
