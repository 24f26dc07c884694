/*
 * Zooms the board camera along its forward axis and makes the touch pad faster the further out it
 * stands. The base class calls Pinch on the gesture and ClampZoom on each update, and asks
 * TakesTap before a tap reaches a station.
 */
#include "Scripts/_Game/OtherCameras/CameraControlsScript.h"

#include "Platform/Input/Input.h"
#include "Platform/Scene/Time.h"
#include "Scripts/Class/StationClass.h"
#include "Scripts/_Game/GameManager.h"

namespace {

constexpr float kStandOff = 12;

}  // namespace

CameraControlsScript::CameraControlsScript()
    : FreeBoardCamera({.lowest = {-30, -30},
                       .highest = {400, 30},
                       .centred = {0, -5},
                       .fromBuilding = {0.84f, -kStandOff - 0.709f}}) {}

void CameraControlsScript::Awake() {
  ccs = this;
  SetJoystickSpeedWithZoom();
}

void CameraControlsScript::OnEnable() {
  FreeBoardCamera::OnEnable();
  // The base OnDisable removes this handler along with its own.
  Service<Input>().touchStart.Add(
      *this, [this](const Gesture& gesture) { startPickedObject = gesture.pickedObject; });
}

void CameraControlsScript::SetJoystickSpeedWithZoom() {
  const float z = std::clamp(Object().LocalPosition().z, zoomMin, zoomMax);
  // With zoomMin -1 and a maximum speed of 1, z 0 gives 1 and z -1 gives 2. zoomMin must not be 0.
  SetPadSensitivity(speedTranslationMax + speedTranslationMax * z / zoomMin);
}

void CameraControlsScript::MoveCameraToStation(const Ref<StationClass>& station) {
  const Vec3 place = station->Object().Position();
  MoveRigTo({place.x, place.z - kStandOff}, 1);
}

void CameraControlsScript::Pinch(float delta) {
  const float z = Object().LocalPosition().z;
  if ((z >= zoomMax && delta >= 0) || (z <= zoomMin && delta <= 0)) return;
  Object().SetPosition(Object().Position() + Object().Forward() * speedZoom * delta * Time::Delta());
  SetJoystickSpeedWithZoom();
}

void CameraControlsScript::ClampZoom() {
  const Vec3 position = Object().LocalPosition();
  // The line of sight changes height as well as z, so an overshoot resets both.
  if (position.z > zoomMax) Object().SetLocalPosition({position.x, kNearHeight, zoomMax});
  if (position.z < zoomMin) Object().SetLocalPosition({position.x, kFarHeight, zoomMin});
}

bool CameraControlsScript::TakesTap(const Gesture& gesture) const {
  // The finger must come up on the object it first touched, so a drag across stations selects
  // nothing.
  return GameManager::gm->gameLaunched && gesture.pickedObject == startPickedObject;
}
