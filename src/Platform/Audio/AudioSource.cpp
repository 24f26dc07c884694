/*
 * Turns a component's play requests into voices held by the mixer service, keeping no playback
 * state of its own: each voice carries a pointer to its source and a one-shot flag, and stopping
 * or asking searches the voices for that pointer.
 */
#include "Platform/Audio/AudioSource.h"

#include <algorithm>

#include "Platform/Audio/AudioMixer.h"

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Play() {
  AudioMixer& mixer = Service<AudioMixer>();
  // Drops the source's running main voice first, so a second Play restarts the clip instead of
  // layering it. One-shots sound on.
  std::erase_if(mixer.voices_, [&](const auto& voice) { return voice.source == this && !voice.isOneShot; });
  mixer.Start({.clip = clip, .loop = loop, .bus = bus, .volumeScale = 1, .source = this, .isOneShot = false});
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  Service<AudioMixer>().Start({.clip = oneShot,
                               .loop = false,
                               .bus = bus,
                               .volumeScale = volumeScale,
                               .source = this,
                               .isOneShot = true});
}

void AudioSource::Stop() {
  std::erase_if(Service<AudioMixer>().voices_, [&](const auto& voice) { return voice.source == this; });
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Service<AudioMixer>().Voices(),
                             [&](const auto& voice) { return voice.source.Pointer() == this; });
}
