#pragma once

#include "Platform/Scene/SceneObject.h"

class Rigidbody;

// A pooled reward. It goes back to its pool when it is tapped, or left alone for long enough.
class ItemPrefabScript : public Component {
 public:
  void Awake() override;
  void Update() override;

  void PickIt();
  void StillNotPicked();

  float timeBeforeNotPicked = 2;
  bool isPicked = false;
  Ref<Rigidbody> rigidB;

 private:
  Routine PickWhenTimeIsUp();
};
