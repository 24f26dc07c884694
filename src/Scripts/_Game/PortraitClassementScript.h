#pragma once

#include "Platform/Scene/SceneObject.h"

// A row of the podium or of the objectives view, which opens its player's collection.
class PortraitClassementScript : public Component {
 public:
  void LaunchCollection() const;

  int id = 0;
};
