#pragma once

#include "Platform/Scene/SceneObject.h"

// Scales and moves an interface element on screens wider than 16:9.
class iPhoneXUIScript : public Component {
 public:
  void Awake() override;
  void Start() override { RefreshInterfaceWithResolution(); }

  void RefreshInterfaceWithResolution();

  float scaleFactor = 1;
  bool offsetPosition = false;
  float offsetXvalue = 0;
  float offsetYvalue = 0;
  Vec3 saveOldScale;
  Vec2 saveOldAnchor;
};
