#pragma once

#include "Platform/Scene/SceneObject.h"

// Chooses its camera's field of view by the width of the screen.
class iPhoneXCameraScript : public Component {
 public:
  iPhoneXCameraScript(float fovFactor, float fovFactorReallyWide)
      : fovFactor(fovFactor), fovFactorReallyWide(fovFactorReallyWide) {}
  void Awake() override;
  void Start() override { RefreshCameraWithResolution(); }

  void RefreshCameraWithResolution();

  float fovFactor;            // from 16:9
  float fovFactorReallyWide;  // from 2.18:1
  float oldFOV = 0;
};
