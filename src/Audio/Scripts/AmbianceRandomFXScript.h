#pragma once

#include <vector>

#include "Platform/Scene/SceneObject.h"

// One switch for a group of objects that each carry a ShuffleFXAmbScript.
class AmbianceRandomFXScript : public Component {
 public:
  void Update() override;

  void LaunchFX();

  std::vector<Ref<SceneObject>> soundsFX;
  bool isPlaying = true;  // idle; clear it to launch the group
};
