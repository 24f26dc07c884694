#pragma once

#include "Platform/Scene/SceneObject.h"

class SplinePath;

// Carries a camera along a closed path, level with a player.
class CPEPlayerPathFollow : public Component {
 public:
  enum class OrientationModes { none, lookAtTarget, lookAtPathDirection };

  void Start() override;
  void LateUpdate() override;

  OrientationModes _orientationMode = OrientationModes::lookAtTarget;
  Ref<SceneObject> player, cam;
  Ref<SplinePath> path;
  float lastPercent = 0;  // the camera's place, as a fraction of the path
  bool ignoreNormalise = false;
  int accuracy = 3;
  float pathLag = 0;

 private:
  void CatchUp();
  Quat BlendedTowardPlayer() const;
};
