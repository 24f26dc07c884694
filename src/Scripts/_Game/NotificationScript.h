#pragma once

#include "Platform/Scene/SceneObject.h"

// One of the slots in which the interface tells what a player has just gained.
class NotificationScript : public Component {
 public:
  explicit NotificationScript(int id = 0) : id(id) {}

  int id;
  bool isShowed = false;  // the slot is busy
  int timesShown = 0;
};
