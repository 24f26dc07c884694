#pragma once

#include "Platform/Scene/SceneObject.h"

// Tilts its object with the device.
class GyroscopeDioramaScript : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  float offsetX = 0;  // degrees per unit of gravity
  float offsetY = 0;
  Vec3 correction;  // the angles at rest
  bool isLocal = false;
  bool isPanorama = false;  // then only a local one turns, and in the world's axes
};
