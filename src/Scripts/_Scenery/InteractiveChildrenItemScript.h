#pragma once

#include "Platform/Render/Renderer.h"

// A mesh that takes and loses colour when the InteractiveItemScript above it says so.
class InteractiveChildrenItemScript : public Component {
 public:
  void Awake() override { renderer_ = TryGet<MeshRenderer>(); }
  void Update() override;

  // Ends the fade after `time` seconds.
  Routine ToSetColor(float time);

  bool paintColor = false;
  bool paintWhite = false;
  float fadeWhiteSpeed = 1;  // of both fades

 private:
  Ref<MeshRenderer> renderer_;
};
