/*
 * When the source is silent, Update shuffles the playlist and starts one delayed play; isPlayed
 * holds back another until that routine ends.
 */
#include "Audio/Scripts/AudioClipListScript.h"

#include "Platform/Scene/Time.h"

void AudioClipListScript::Update() {
  if (isPlayed || audioSource->IsPlaying()) return;
  ShufflePlaylist();
  isPlayed = true;
  StartRoutine(PlayWithDelay(delayBeforePlay));
}

// Deactivation ends the pending play, which would otherwise be awaited for ever.
void AudioClipListScript::OnDisable() {
  if (!Object().IsActiveInTree()) isPlayed = false;
}

Routine AudioClipListScript::PlayWithDelay(float delay) {
  co_await Seconds(delay);
  if (PlayNext()) audioSource->clip = updateClip;
  isPlayed = false;
}

void AudioClipListScript::PickRandomClip() {
  if (!playlist.empty()) audioSource->clip = DrawClip(playlist);
}

void AudioClipListScript::Fading(bool inout) {
  // With delayFading at 1, a frame of 0.1 seconds moves the volume by 0.05.
  audioSource->volume =
      MoveTowards(audioSource->volume, inout ? 1.f : 0.f, Time::Delta() / (delayFading + 1));
}
