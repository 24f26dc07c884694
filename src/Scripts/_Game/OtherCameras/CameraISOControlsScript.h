#pragma once

#include "Scripts/_Game/OtherCameras/FreeBoardCamera.h"

// An orthographic board camera that looks across the road at a slant. The zoom's limits are on its size.
class CameraISOControlsScript : public FreeBoardCamera {
 public:
  static inline thread_local Ref<CameraISOControlsScript> ccs;

  CameraISOControlsScript();
  void Awake() override { ccs = this; }

  void SetJoystickSpeedWithZoom();
  void MoveCameraToStation(const Ref<StationClass>& station) override;

 private:
  void Pinch(float delta) override;
  void ClampZoom() override;
};
