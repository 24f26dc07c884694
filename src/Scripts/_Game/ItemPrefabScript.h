#pragma once

#include "Platform/Scene/SceneObject.h"

// A thrown reward. It returns to its pool when it is tapped, or after a while.
class ItemPrefabScript : public Component {
 public:
  void PickIt();
};
