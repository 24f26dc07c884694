#pragma once

#include "Audio/Scripts/ClipCycle.h"

// An endless playlist on its object's AudioSource, with a pause before each clip.
class AudioClipListScript : public ClipCycle {
 public:
  void Update() override;
  void OnDisable() override;

  Routine PlayWithDelay(float delay);
  void PickRandomClip();
  // One frame's step of a fade, in or out, that lasts `delayFading` + 1 seconds.
  void Fading(bool inout);

  float delayBeforePlay = 0;
  float delayFading = 0;
  bool isPlayed = false;  // a delayed play is pending
};
