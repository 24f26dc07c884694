#pragma once

#include "Audio/Scripts/ClipCycle.h"

// Plays its clips at random intervals on its object's AudioSource.
class ShuffleFXAmbScript : public ClipCycle {
 public:
  void Start() override { isPlaying = !startAtPlay; }
  void Update() override;

  // The first delay. The caller runs it, so StopSounds does not end it.
  Routine LaunchSounds();
  void StopSounds();
  Routine WaitingForNextSound(float time);

  float timeFirstMin = 0;
  float timeFirstMax = 0;
  float timeShuffleMin = 1;  // from the start of one clip to the start of the next
  float timeShuffleMax = 1;
  bool isPlaying = true;  // waiting or idle; clear it to play a clip on the next frame
  bool startAtPlay = false;
};
