#pragma once

#include <vector>

#include "Platform/Scene/SceneObject.h"

class PlayerClass;
class StationClass;
struct Gesture;

// What the two free board cameras share. The camera's parent is its rig, which a touch pad and tweens move
// over the board; the camera itself only zooms.
class FreeBoardCamera : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetIsCenterCamera() { isCenterCamera = true; }
  void CenterCamera();
  void CenterCameraOnPlayer(const Ref<PlayerClass>& player);
  virtual void MoveCameraToStation(const Ref<StationClass>& station) = 0;
  void MoveCameraToBatiment(const Ref<SceneObject>& building);
  static Vec3 GetMeanVector(const std::vector<Ref<SceneObject>>& list);

  Ref<SceneObject> touchPad, taptapCloudsEffect;
  float speedTranslationMax = 1;
  float zoomMax = 0;
  float zoomMin = -1;
  float speedZoom = 1;
  bool isPinching = false;
  bool isCenterCamera = false;

 protected:
  // Places on the ground, as x and z.
  struct Framing {
    Vec2 lowest, highest;  // that the rig may reach
    Vec2 centred;          // its x counts from the pawns' mean
    Vec2 fromBuilding;
  };

  explicit FreeBoardCamera(const Framing& framing) : framing_(framing) {}

  virtual void Pinch(float delta) = 0;
  virtual void ClampZoom() = 0;
  virtual bool TakesTap(const Gesture& /*gesture*/) const { return true; }
  void MoveRigTo(Vec2 place, float seconds, std::string tweenName = {});
  static void SetPadSensitivity(float sensitivity);

 private:
  void FollowFingers();
  void ClampRig();
  void Tap(const Gesture& gesture);
  void Select(const Ref<StationClass>& station);
  void Confirm(const Ref<StationClass>& station);

  Framing framing_;
};
