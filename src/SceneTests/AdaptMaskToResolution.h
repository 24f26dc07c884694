#pragma once

#include "Platform/Scene/SceneObject.h"

// Scales its object with the screen's shape and the panorama camera's field of view: 1 at 4:3 and 30 degrees.
class AdaptMaskToResolution : public Component {
 public:
  void Start() override { RefreshScale(); }
  void Update() override;

  void RefreshScale();

  float oldScale = 0;  // the screen's share of the last scale
};
