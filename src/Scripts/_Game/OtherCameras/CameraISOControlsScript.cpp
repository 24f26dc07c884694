/*
 * Zooms the board camera by changing its orthographic size, which the base class has clamped on
 * each update through ClampZoom.
 */
#include "Scripts/_Game/OtherCameras/CameraISOControlsScript.h"

#include "Platform/Render/Camera.h"
#include "Platform/Scene/Time.h"
#include "Scripts/Class/StationClass.h"

CameraISOControlsScript::CameraISOControlsScript()
    : FreeBoardCamera(
          {.lowest = {-70, -30}, .highest = {375, 30}, .centred = {-18, -12}, .fromBuilding = {-18, -20}}) {}

void CameraISOControlsScript::SetJoystickSpeedWithZoom() {
  SetPadSensitivity(speedTranslationMax * Object().LocalPosition().z / zoomMin + 5);
}

void CameraISOControlsScript::MoveCameraToStation(const Ref<StationClass>& station) {
  const Vec3 place = station->Object().LocalPosition();
  // The rig stands off on both axes: a station at x 100, z 0 sends it to 75, -15.
  MoveRigTo({place.x - 25, place.z - 15}, 1);
}

void CameraISOControlsScript::Pinch(float delta) {
  float& size = Get<Camera>()->orthographicSize;
  // A smaller size magnifies, so spreading fingers, a positive delta, stop at zoomMin.
  if ((size >= zoomMax && delta <= 0) || (size <= zoomMin && delta >= 0)) return;
  size -= delta * speedZoom * Time::Delta();
}

void CameraISOControlsScript::ClampZoom() {
  float& size = Get<Camera>()->orthographicSize;
  size = std::clamp(size, zoomMin, zoomMax);
}
