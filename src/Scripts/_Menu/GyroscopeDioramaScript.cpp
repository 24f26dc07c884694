/*
 * Turns the object each frame by the direction of gravity, and keeps the gyroscope on only while
 * the component is enabled.
 */
#include "Scripts/_Menu/GyroscopeDioramaScript.h"

#include "Platform/Scene/Device.h"

void GyroscopeDioramaScript::OnEnable() {
  Service<Device>().gyroscopeEnabled = true;
}

void GyroscopeDioramaScript::OnDisable() {
  Service<Device>().gyroscopeEnabled = false;
}

void GyroscopeDioramaScript::Update() {
  const Device& device = Service<Device>();
  if (!device.gyroscopeEnabled || (isPanorama && !isLocal)) return;
  // Gravity along y turns the object about x, and the reverse. With a correction of 90, an offsetX
  // of 10 and gravity.y at -1, the x angle is 80.
  const Quat rotation = Euler(correction + Vec3(offsetX * device.gravity.y, offsetY * device.gravity.x, 0));
  if (isLocal && !isPanorama) {
    Object().SetLocalRotation(rotation);
  } else {
    Object().SetRotation(rotation);
  }
}
