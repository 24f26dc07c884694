#pragma once

#include <vector>

#include "Platform/Scene/SceneObject.h"

// A body of unit mass that flies, tumbles and bounces on a level floor. A kinematic one is moved by
// others. Either reports the triggers its collider meets to the components of its object.
class Rigidbody : public Component {
 public:
  void FixedUpdate() override;

  void AddRelativeImpulse(Vec3 impulse);
  // Acts for one fixed step.
  void AddForceAtPosition(Vec3 force, Vec3 position);

  bool isKinematic = false;
  bool useGravity = true;
  float floorHeight = 0;
  float bounciness = 0.4f;
  Vec3 velocity;
  Vec3 angularVelocity;  // radians a second

 private:
  void Fly();
  void ReportTriggers();

  std::vector<Ref<SceneObject>> triggers_;
  unsigned testedVersion_ = 0;
};
