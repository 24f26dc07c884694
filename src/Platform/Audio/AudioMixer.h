#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/Service.h"

// Knows what is sounding and how loudly; a backend only has to match its voices.
class AudioMixer : public WorldService {
 public:
  // Decibels added to each bus, in the order of AudioBus.
  using Snapshot = std::array<float, 4>;

  struct Voice {
    long id;
    AudioClip clip;
    bool loop;
    AudioBus bus;
    float volumeScale;
    double startedAt;         // real time
    Ref<AudioSource> source;  // none for the interface's own sounds
    bool isOneShot;
  };

  void BeginFrame() override;

  // "SfxVol", "GUIVol", "AmbianceVol", "MusicVol" and "MasterVol", in decibels; -80 is silence.
  void SetVolume(const std::string& name, float decibels) { volumes_[name] = decibels; }
  float Volume(const std::string& name) const;

  void DefineSnapshot(std::string name, Snapshot snapshot) { snapshots_[std::move(name)] = snapshot; }
  void TransitionTo(const std::string& snapshot, float seconds);

  // A sound that belongs to no object, and so outlives the control that made it.
  void PlayOneShot(const AudioClip& clip, AudioBus bus);

  const std::vector<Voice>& Voices() const { return voices_; }
  float Gain(const Voice& voice) const;  // linear

 private:
  friend class AudioSource;

  void Start(Voice voice);

  std::map<std::string, float> volumes_;
  std::map<std::string, Snapshot> snapshots_;
  std::array<float, 4> gains_{1, 1, 1, 1};
  std::array<float, 4> goalGains_{1, 1, 1, 1};
  float transitionLeft_ = 0;
  std::vector<Voice> voices_;
  long nextId_ = 1;
};
