#pragma once

#include "Platform/Scene/SceneObject.h"

struct Gesture;

// A double tap on a station confirms the move to it.
class GesturesScript : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  static void On_DoubleTap(const Gesture& gesture);
};
