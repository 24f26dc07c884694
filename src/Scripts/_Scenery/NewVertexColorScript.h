#pragma once

#include <vector>

#include "Platform/Scene/SceneObject.h"

class PlayerClass;
struct RaycastHit;

// Paints the road under a human player's pawn as it walks.
class NewVertexColorScript : public Component {
 public:
  void Awake() override;
  void Update() override;

  bool WalksOn(SceneObject& piece) const;

  float raycastLength = 1;
  float radius = 1.6f;
  float speedFade = 9;
  std::vector<Ref<SceneObject>> items;  // the road piece last walked on, if any
  Ref<PlayerClass> pclass;

 private:
  void PaintAround(const RaycastHit& hit) const;
};
