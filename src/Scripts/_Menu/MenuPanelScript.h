#pragma once

#include <string>

#include "Platform/Scene/SceneObject.h"

// The panel that shows and changes the player's name on this computer.
class MenuPanelScript : public Component {
 public:
  void Init();
  void ShowModifyNamePanel();
  void HideMenuPanel() { Object().SetActive(false); }
  void ValidName();

  Ref<SceneObject> modifyNamePanel;
  Ref<SceneObject> currentNamePanel;
  std::string playerName;

 private:
  void ShowCurrentNamePanel();
  void SaveCurrentName();
};
