#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Platform/Scene/SceneObject.h"

// Plays clips, in real time, on one bus of the mixer. It falls silent when it stops being live.
class AudioSource : public Component {
 public:
  explicit AudioSource(AudioBus bus = AudioBus::Sfx) : bus(bus) {}
  void OnEnable() override;
  void OnDisable() override;

  void Play();  // `clip`, from its start
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  void Stop();  // one-shots too
  bool IsPlaying() const;

  AudioBus bus;
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;
};
