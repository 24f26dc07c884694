/*
 * Keeps the list of sounding voices and works out their loudness from snapshot gains, named
 * volumes and each source's own volume. BeginFrame moves the gains towards the chosen snapshot and
 * drops voices that have run their length.
 */
#include "Platform/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Log.h"
#include "Platform/Scene/Time.h"

namespace {

constexpr float kSilence = -80;
// In the order of AudioBus, whose value is the index here.
const std::array<std::string, 4> kBusVolumes{"SfxVol", "GUIVol", "AmbianceVol", "MusicVol"};

float ToGain(float decibels) {
  return decibels <= kSilence ? 0 : std::pow(10.f, decibels / 20);
}

}  // namespace

void AudioMixer::BeginFrame() {
  // The share of the time still left, which makes the fade even: with 1 second left and frames of
  // 0.25 it is 1/4, 1/3, 1/2, then 1.
  const float t = transitionLeft_ > 0 ? Time::RealDelta() / transitionLeft_ : 1;
  for (size_t bus = 0; bus < gains_.size(); ++bus) gains_[bus] = Lerp(gains_[bus], goalGains_[bus], t);
  transitionLeft_ -= Time::RealDelta();
  std::erase_if(voices_, [](const Voice& voice) {
    return !voice.loop && Time::RealNow() - voice.startedAt >= voice.clip.Length();
  });
}

float AudioMixer::Volume(const std::string& name) const {
  const auto found = volumes_.find(name);
  return found == volumes_.end() ? 0 : found->second;
}

void AudioMixer::TransitionTo(const std::string& snapshot, float seconds) {
  const auto found = snapshots_.find(snapshot);
  if (found == snapshots_.end()) return Log::Error("No mixer snapshot \"{}\"", snapshot);
  std::ranges::transform(found->second, goalGains_.begin(), ToGain);
  transitionLeft_ = seconds;
}

void AudioMixer::PlayOneShot(const AudioClip& clip, AudioBus bus) {
  Start({.clip = clip, .loop = false, .bus = bus, .volumeScale = 1, .isOneShot = true});
}

void AudioMixer::Start(Voice voice) {
  // A clip of no length, such as one with a missing file, never becomes a voice.
  if (!voice.clip || voice.clip.Length() <= 0) return;
  if (voice.source && !(voice.source->IsEnabled() && voice.source->Object().IsActiveInTree())) return;
  voice.id = nextId_++;
  voice.startedAt = Time::RealNow();
  voices_.push_back(std::move(voice));
}

float AudioMixer::Gain(const Voice& voice) const {
  const auto bus = static_cast<size_t>(voice.bus);
  const float own = voice.volumeScale * (voice.source ? voice.source->volume : 1);
  // Decibels add where gains multiply: -6 on both the bus and the master leaves about a quarter.
  return own * gains_[bus] * ToGain(Volume(kBusVolumes[bus])) * ToGain(Volume("MasterVol"));
}
