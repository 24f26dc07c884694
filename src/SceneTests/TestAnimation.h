#pragma once

#include "Platform/Animation/SkeletonAnimation.h"

// Keeps a cut-out figure idling, and has it talk every `time` seconds.
class TestAnimation : public Component {
 public:
  void Start() override;
  void Update() override;
  // Deactivation has ended the running interval.
  void OnDisable() override { isTalking = false; }

  Routine IsTalkingTooMuch();

  Ref<SkeletonAnimation> skeletonAnimation;
  bool isTalking = false;
  float time = 4;
};
