#pragma once

#include "Platform/Scene/SceneObject.h"

class Slider;

// The resolution of the 3D view: "High", "Middle" or "Low". Every start goes back to "High".
class ScreenResolutionManager : public Component {
 public:
  void Start() override;

  void UpdateResolutionPlayerPrefs();
  void UpdateResolution();

  Ref<Slider> slider;
  int nativeWidth = 0;
  int nativeHeight = 0;
};
