#pragma once

#include <vector>

#include "Platform/Scene/SceneObject.h"

// Spins many things, or the camera around them, to show what the renderer bears.
class TestPerformanceScript : public Component {
 public:
  void Update() override;

  void RotateAll() { isRotating = !isRotating; }
  void RotateCamera() { isRotatingCamera = !isRotatingCamera; }

  std::vector<Ref<SceneObject>> groups;  // their children spin
  Ref<SceneObject> focuspoint;
  bool isRotating = false;
  bool isRotatingCamera = false;
};
