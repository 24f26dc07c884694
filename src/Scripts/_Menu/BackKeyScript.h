#pragma once

#include <initializer_list>
#include <string_view>

#include "Platform/Scene/SceneObject.h"

// Lets the back key press the way out that is in reach: a "Close_Button", else a
// "Back_Button", else a "Quit_Button".
class BackKeyScript : public Component {
 public:
  void Update() override;

  // Presses the front-most button of one of these names that a pointer could reach. False when there is none.
  static bool PressFrontMost(std::initializer_list<std::string_view> names);
};
