#pragma once

#include <vector>

#include "Platform/Audio/AudioSource.h"

// Sounds the births and deaths of its object's particles on its object's AudioSource.
class SoundParticleScript : public Component {
 public:
  void Update() override;

  AudioClip OnBirthSound;
  AudioClip OnDeathSound;
  std::vector<AudioClip> OnBirthSoundtab;  // one of them a burst, when OnBirthSound is unset
  int _numberOfParticles = 0;
  bool isExploding = false;

 private:
  void Sound(const AudioClip& clip);
  void SoundBurst(bool growing);
};
