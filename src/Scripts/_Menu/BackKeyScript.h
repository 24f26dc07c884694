#pragma once

#include "Platform/Scene/SceneObject.h"

// Lets the back key press the way out that is in reach: a "Close_Button", else a
// "Back_Button", else a "Quit_Button".
class BackKeyScript : public Component {
 public:
  void Update() override;
};
