#pragma once

#include <memory>

#include "Platform/Scene/World.h"

// Shows its scene for a moment, then loads the menu.
class SplashScreenScript : public Component {
 public:
  void Start() override { StartRoutine(LoadMenu()); }

  std::shared_ptr<SceneLoad> async;

 private:
  Routine LoadMenu();
};
