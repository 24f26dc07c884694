#include "Audio/Scripts/AmbianceRandomFXScript.h"
#include "Audio/Scripts/ShuffleFXAmbScript.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/_Game/GameManager.h"

namespace {

// Decibels.
constexpr float kSilence = -80;
constexpr float kAmbienceVolume = -12;
constexpr float kMusicVolumeAtStart = -12;
constexpr float kMusicVolumeAfterMuting = -20;

void SetEffectsVolume(bool muted) {
  AudioMixer& mixer = Service<AudioMixer>();
  mixer.SetVolume("SfxVol", muted ? kSilence : 0);
  mixer.SetVolume("GUIVol", muted ? kSilence : 0);
  mixer.SetVolume("AmbianceVol", muted ? kSilence : kAmbienceVolume);
}

void ShowSwitch(const SceneObject& button, const std::string& subject, bool muted) {
  button.Find(subject + "On")->SetActive(!muted);
  button.Find(subject + "Off")->SetActive(muted);
}

void StopSources(const SceneObject& group) {
  for (const Ref<SceneObject>& child : group.Children()) child->Get<AudioSource>()->Stop();
}

}  // namespace

void GameManager::SetSoundEffectsAtStart() {
  fxMuted = Prefs::GetInt("isFxMuted") == 1;
  musicMuted = Prefs::GetInt("isMusicMuted") == 1;
  SetEffectsVolume(fxMuted);
  Service<AudioMixer>().SetVolume("MusicVol", musicMuted ? kSilence : kMusicVolumeAtStart);
}

void GameManager::MuteMusic(SceneObject& button) {
  musicMuted = !musicMuted;
  Service<AudioMixer>().SetVolume("MusicVol", musicMuted ? kSilence : kMusicVolumeAfterMuting);
  Prefs::SetInt("isMusicMuted", musicMuted);
  ShowSwitch(button, "Music", musicMuted);
}

void GameManager::MuteFX(SceneObject& button) {
  fxMuted = !fxMuted;
  SetEffectsVolume(fxMuted);
  Prefs::SetInt("isFxMuted", fxMuted);
  ShowSwitch(button, "FX", fxMuted);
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
  if (const Ref<SceneObject> nearCamera = TryFindObject("Main Camera/Ambiance_Generale"))
    StopSources(*nearCamera);
  Service<AudioMixer>().TransitionTo("Station", 1);
}
