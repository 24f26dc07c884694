/*
 * Handles the pause menu, game speed, language and the ways out of a match. Leaving for another
 * scene goes through `LeaveFor`, which gives up the online room first and then starts a routine
 * that fades the sound, loads the scene and moves the loading bar.
 */
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/Time.h"
#include "Platform/Scene/World.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/Localization.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr float kFadeOutSeconds = 1.5f;
constexpr float kLoaded = 0.9f;

}  // namespace

void GameManager::PauseGame() {
  SceneObject& menu = *UIManager::uim->menu_Panel;
  menu.SetActive(!menu.IsActive());
}

void GameManager::ResumeGame() {
  UIManager::uim->menu_Panel->SetActive(false);
}

void GameManager::AccelerateGame(int speed) {
  Time::SetScale(float(speed));
}

void GameManager::ChangeLanguageGame(const std::string& lang) {
  Localization& localization = Service<Localization>();
  localization.SetLanguage(lang);
  // Read back from `Localization`, so the code that is saved is the language really in force.
  currentLanguage = localization.Current().code;
  PlayerPrefsScript::pps->Set_Language(currentLanguage);
}

void GameManager::ChangeLanguageGame(int dropdownIndex) {
  // An index outside the list falls back to the first language.
  const bool isListed = dropdownIndex >= 0 && dropdownIndex < int(kLanguages.size());
  ChangeLanguageGame(std::string(kLanguages[isListed ? dropdownIndex : 0].code));
}

void GameManager::CloseGame() {
  if (Prefs::Has("FirstGame") && Prefs::GetInt("FirstGame") == 0) {
    PlayerPrefsScript::pps->Set_FirstGame(1);
    PlayerPrefsScript::pps->Set_isTutorial(0);
  }
  // Must come before `LeaveFor`, whose own routine would otherwise be stopped too.
  StopAllRoutines();
  LeaveFor("menu");
}

void GameManager::LaunchGame() {
  PlayerManager::pmscript->DeletePlayers();
  LeaveFor("mainLocal");
}

// Online the room is left before anything shuts down, so that a computer player takes the seat at once
// however the connection ends, and never after the minute for which a lost line keeps it.
void GameManager::QuitApplication() {
  if (onlineGame) Service<RoomClient>().LeaveRoom();
  Service<Device>().quitRequested = true;
}

void GameManager::LeaveFor(const std::string& sceneName) {
  if (onlineGame) Service<RoomClient>().LeaveRoom();
  StartRoutine(StartAnotherScene(sceneName));
}

// The name is taken by value because the routine outlives its caller; a reference could dangle
// after the first wait. `RebuildScene` starts this directly, without leaving the room.
Routine GameManager::StartAnotherScene(std::string sceneName) {
  // From here on `SendTurnStateToClients` ignores any answer that still comes in.
  isLeavingScene_ = true;
  Service<AudioMixer>().TransitionTo("AllMute", kFadeOutSeconds);
  loadingPanel->SetActive(true);
  Service<RoomClient>().SetMessageQueueRunning(false);
  co_await Seconds(kFadeOutSeconds);

  async = World::Current().LoadSceneAsync(sceneName);
  while (!async->isDone) {
    // The bar never starts empty: progress 0 gives a width of 10, and 0.5 gives 60.
    loadingBar->SetLocalScale({async->progress * 100 + 10, 1, 1});
    if (async->progress >= kLoaded) AllowSceneActivation();
    co_await NextFrame();
  }
}

void GameManager::AllowSceneActivation() {
  if (async) async->allowActivation = true;
}
