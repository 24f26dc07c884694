#pragma once

#include <string>

#include "Platform/Scene/SceneObject.h"

// The player's own amulets: which he holds or has in use, and whether each can be used now.
class AmuletPanelScript : public Component {
 public:
  void Update() override;

  void Open();
  void Use(const std::string& name);

  Ref<SceneObject> panel;
  Ref<SceneObject> rows;  // one for each kind, named after it
  // What the Fortune amulet's roll brought: its "Die" holds a "Face" + n for each face n.
  Ref<SceneObject> fortuneRoll;

 private:
  void Refresh() const;
  void ShowFortune(int face) const;
};
