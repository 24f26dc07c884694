/*
 * Eases the panorama's rotation and scale toward targets read from gravity. Start must run first,
 * as it turns the gyroscope on and records the tilt and scale that Update measures from.
 */
#include "SceneTests/AccelerometreScript.h"

#include "Platform/Scene/Device.h"
#include "Platform/Scene/Time.h"

void AccelerometreScript::Start() {
  Device& device = Service<Device>();
  device.gyroscopeEnabled = true;
  rotationStart = Euler(0, device.gravity.x * angle, 0);
  scaleStart = panoramaToRotate->LocalScale();
}

void AccelerometreScript::Update() {
  const Vec3 gravity = Service<Device>().gravity;
  // The clamp stops a long frame from overshooting: a speed of 5 over 0.5 seconds gives 1, not
  // 2.5.
  const float step = Clamp01(speedMovement * Time::Delta());
  const Quat rotConverted = Euler(0, std::clamp(gravity.x, -tolerance, tolerance) * angle, 0);
  // Undoing the first turn makes the starting tilt neutral: with an angle of 10, gravity x going
  // from 0.1 to 0.3 turns it 2 degrees, if the tolerance allows 0.3.
  const Quat rotation = rotConverted * glm::inverse(rotationStart) * Euler(90, 0, 0);
  const Vec3 scale = scaleStart + kUp * StretchAt(gravity.z);
  panoramaToRotate->SetRotation(Slerp(panoramaToRotate->Rotation(), rotation, step));
  panoramaToRotate->SetLocalScale(Lerp(panoramaToRotate->LocalScale(), scale, step));
}

float AccelerometreScript::StretchAt(float gravZ) const {
  const float lift = gravZ + 1;  // 0 while the device lies flat
  if (lift >= scaleTolerance) return -scaleTolerance;
  if (lift <= -scaleTolerance) return scaleTolerance;
  return -lift * scaleTolerance;
}
