#pragma once

#include "Platform/Scene/SceneObject.h"

// Small components that make, hide or destroy objects.

class ParticleSystem;

// Hides a close-up scene once everything in it has woken.
class SceneStationOptimizationScript : public Component {
 public:
  void Start() override { Object().SetActive(false); }
};

// Destroys the object when its particles are spent.
class ParticlesAutoDestructionScript : public Component {
 public:
  void Start() override;
  void Update() override;

  Ref<ParticleSystem> ps;
};

class AutoDestroyFeedbacksScript : public Component {
 public:
  explicit AutoDestroyFeedbacksScript(float time = 1) : time(time) {}
  void Start() override { StartRoutine(DestroyLater()); }

  float time;  // seconds

 private:
  Routine DestroyLater();
};

// A farm's puff of dust, which rises at its child "ad_ferme".
class DecorationScript : public Component {
 public:
  void PopPuff() const;

  Prefab puff;
};
