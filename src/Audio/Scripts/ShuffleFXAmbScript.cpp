/*
 * Whenever isPlaying is clear, Update plays a clip and starts a wait that clears the flag again,
 * which keeps the sounds coming.
 */
#include "Audio/Scripts/ShuffleFXAmbScript.h"

#include "Platform/Scene/Random.h"

namespace {

// Another object may run it, and outlive the player.
Routine ReleaseAfter(Ref<ShuffleFXAmbScript> player, float time) {
  co_await Seconds(time);
  if (player) player->isPlaying = false;
}

}  // namespace

void ShuffleFXAmbScript::Update() {
  if (isPlaying) return;
  isPlaying = true;
  StartRoutine(WaitingForNextSound(Random::Range(timeShuffleMin, timeShuffleMax)));
  ShufflePlaylist();
  PlayNext();
}

Routine ShuffleFXAmbScript::LaunchSounds() {
  return ReleaseAfter(this, Random::Range(timeFirstMin, timeFirstMax));
}

void ShuffleFXAmbScript::StopSounds() {
  StopAllRoutines();
  // Set, not cleared, because Update would take a clear flag as the signal to play.
  isPlaying = true;
}

Routine ShuffleFXAmbScript::WaitingForNextSound(float time) {
  return ReleaseAfter(this, time);
}
