#pragma once

#include <vector>

#include "Platform/Render/Renderer.h"

// On a region's ground: shows the region's decorations during its own day, and on other days only while
// a camera sees the ground.
class ContinentOptimizationScript : public Component {
 public:
  void Awake() override { mesh = Get<MeshRenderer>(); }
  void Update() override;

  // Counts the day from the other end, once, when the road is walked in reverse.
  void Initialize();

  Ref<SceneObject> journee;
  std::vector<Ref<SceneObject>> bateaux;
  int journeeid = 1;
  Ref<MeshRenderer> mesh;

 private:
  void RestartBoats() const;

  bool renumbered_ = false;
};
