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

 private:
  void Refresh() const;
};
