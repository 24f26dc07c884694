#pragma once

#include "Platform/Scene/SceneObject.h"

// Hides its object unless the match is offline, has a computer player and is not the tutorial.
class OnlyOnSoloScript : public Component {
 public:
  void Start() override;
};
