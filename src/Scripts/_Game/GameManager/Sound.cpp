/*
 * Mutes and restores the two sound channels and moves the match between station and general
 * ambience. Each ambience change handles the scene's audio sources directly, then has the mixer
 * pass to the "General" or "Station" state. The ambience groups' isPlaying flag is raised when a
 * group is silenced and lowered when it starts, so true does not mean that sound is heard.
 */
#include "Audio/Scripts/AmbianceRandomFXScript.h"
#include "Audio/Scripts/AudioClipListScript.h"
#include "Audio/Scripts/ShuffleFXAmbScript.h"
#include "Platform/Audio/AudioMixer.h"
#include "Scripts/SoundSwitches.h"
#include "Scripts/_Game/GameManager.h"

namespace {

constexpr float kMusicVolumeAfterMuting = -20;  // decibels

void StopSources(const SceneObject& group) {
  for (const Ref<SceneObject>& child : group.Children()) child->Get<AudioSource>()->Stop();
}

}  // namespace

void GameManager::SetSoundEffectsAtStart() {
  fxMuted = SoundSwitches::kEffects.Restore();
  musicMuted = SoundSwitches::kMusic.Restore();
}

void GameManager::MuteMusic(SceneObject& button) {
  musicMuted = SoundSwitches::kMusic.Flip(button);
  // Flip has already given musicMuted its new value, so the level is set only when this press
  // brings the music back.
  if (!musicMuted) Service<AudioMixer>().SetVolume("MusicVol", kMusicVolumeAfterMuting);
}

void GameManager::MuteFX(SceneObject& button) {
  fxMuted = SoundSwitches::kEffects.Flip(button);
}

void GameManager::MuteAudioStationAmbiance() {
  for (const Ref<SceneObject>& ambience : audioManager->Find("Ambiance_Station")->Children()) {
    ambience->Get<AudioSource>()->Stop();
    if (const auto group = ambience->TryGet<AmbianceRandomFXScript>()) {
      group->isPlaying = true;
      group->StopAllRoutines();  // a first delay still running would wake its player again
    }
    StopSources(*ambience);
    for (const Ref<ShuffleFXAmbScript>& effects : ambience->GetAllInTree<ShuffleFXAmbScript>()) {
      effects->StopSounds();
      effects->ResetPlaylist();
    }
  }
  Service<AudioMixer>().TransitionTo("General", 1);
}

void GameManager::StartAmbianceGeneraleSound() {
  if (audioAmbianceGenerale) {
    audioAmbianceGenerale->Get<AmbianceRandomFXScript>()->isPlaying = false;
    for (const Ref<SceneObject>& child : audioManager->Find("Ambiance_Generale")->Children()) {
      child->Get<AudioSource>()->Play();
    }
  }
  Service<AudioMixer>().TransitionTo("General", 1);
}

void GameManager::StopAmbianceGeneraleSound() {
  if (audioAmbianceGenerale) {
    audioAmbianceGenerale->Get<AmbianceRandomFXScript>()->isPlaying = true;
    StopSources(*audioManager->Find("Ambiance_Generale"));
  }
  // The camera may carry a group of its own, which is stopped even when audioAmbianceGenerale is
  // unset.
  if (const Ref<SceneObject> nearCamera = TryFindObject("Main Camera/Ambiance_Generale"))
    StopSources(*nearCamera);
  Service<AudioMixer>().TransitionTo("Station", 1);
}

void GameManager::PlayEndingMusic() {
  const Ref<AudioClipListScript> playlist = audioManager->Find<AudioClipListScript>("Music");
  playlist->StopAllRoutines();
  // The playlist is halted first because the ending plays through its own source, which its
  // routines could otherwise still be driving.
  playlist->SetEnabled(false);

  AudioSource& music = *playlist->audioSource;
  music.Stop();
  music.clip = {"music/ending"};
  music.Play();
}
