#pragma once

#include "Scripts/_Game/OtherCameras/FreeBoardCamera.h"

// A perspective board camera that zooms by moving along its line of sight. The zoom's limits are on its local
// z.
class CameraControlsScript : public FreeBoardCamera {
 public:
  // Its height in the rig at each limit.
  static constexpr float kNearHeight = -10.12f;
  static constexpr float kFarHeight = 22.82f;

  static inline thread_local Ref<CameraControlsScript> ccs;

  CameraControlsScript();
  void Awake() override;
  void OnEnable() override;

  void SetJoystickSpeedWithZoom();
  void MoveCameraToStation(const Ref<StationClass>& station) override;

  Ref<SceneObject> startPickedObject;

 private:
  void Pinch(float delta) override;
  void ClampZoom() override;
  bool TakesTap(const Gesture& gesture) const override;
};
