#pragma once

#include <vector>

#include "Platform/Audio/AudioSource.h"

// A player of clips in random order, none of which comes again until all have been heard.
class ClipCycle : public Component {
 public:
  void Awake() override { audioSource = Get<AudioSource>(); }

  void ShufflePlaylist();
  void AvoidTwiceSameAudioClip(AudioClip clip);
  // Begins a fresh cycle, with every clip available.
  void ResetPlaylist();

  std::vector<AudioClip> playlist;  // not yet played in this cycle
  std::vector<AudioClip> played;
  Ref<AudioSource> audioSource;
  AudioClip updateClip;  // the last one played

 protected:
  // False when there is no clip to play.
  bool PlayNext();
};

// An empty clip for an empty list.
AudioClip DrawClip(const std::vector<AudioClip>& clips);
