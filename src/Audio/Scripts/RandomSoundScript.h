#pragma once

#include <vector>

#include "Platform/Audio/AudioSource.h"

// Plays one of its clips on its object's AudioSource when asked.
class RandomSoundScript : public Component {
 public:
  explicit RandomSoundScript(std::vector<AudioClip> sounds = {}) : sounds(std::move(sounds)) {}
  void Awake() override { audioSource = Get<AudioSource>(); }

  void PlaySound();

  std::vector<AudioClip> sounds;
  Ref<AudioSource> audioSource;
};
