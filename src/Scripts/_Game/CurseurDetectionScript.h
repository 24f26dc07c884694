#pragma once

#include "Platform/Scene/SceneObject.h"

// Gives the station cursor the colour of the player on turn.
class CurseurDetectionScript : public Component {
 public:
  void Start() override { SetCurseur(); }

  void SetCurseur();
};
