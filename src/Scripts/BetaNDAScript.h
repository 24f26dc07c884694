#pragma once

#include <memory>
#include <string>

#include "Platform/Scene/SceneObject.h"

struct SceneLoad;

// The notice of a pre-release copy. Accepting it leads to the menu.
class BetaNDAScript : public Component {
 public:
  void LaunchGame();
  Routine StartAnotherScene(std::string sceneName);

  std::shared_ptr<SceneLoad> async;
  Ref<SceneObject> loadingPanel, loadingBar;
};
