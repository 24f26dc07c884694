/*
 * Prepares the menu scene and switches its panels. Awake publishes the shared gm pointer, restores
 * the device and network state and makes sure a language is stored; Start then builds the
 * interface from the preferences. The panels closed by CloseAllPanel take turns: a method that
 * shows one of them closes the group first. ShowHome goes further and also leaves the lobby view
 * and resets the mode.
 */
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/Time.h"
#include "Platform/Scene/World.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/FrameRates.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"
#include "Scripts/_SaveState/SaveManager.h"

namespace {

void SetAllActive(std::initializer_list<Ref<SceneObject>> panels, bool active) {
  for (const Ref<SceneObject>& panel : panels) {
    // Empty references are skipped, so a scene may leave out some of these panels.
    if (panel) panel->SetActive(active);
  }
}

}  // namespace

void GameManagerMenuScript::Awake() {
  gm = this;
  SetGameStatus();
  // Now, because the preferences store starts first and would settle on English.
  if (!Prefs::Has("Language")) Prefs::SetString("Language", isChina ? "zh-CN" : "en");
}

void GameManagerMenuScript::SetGameStatus() {
  Time::SetScale(1);
  Service<Device>().targetFrameRate = FrameRates::Stored();
  Service<Device>().neverSleep = true;
  // StartAnotherScene stopped the queue on the way to a match; without this the menu would receive
  // no room messages after returning.
  Service<RoomClient>().SetMessageQueueRunning(true);
  Service<AudioMixer>().TransitionTo("TravelerChoice", 1);
}

void GameManagerMenuScript::Start() {
  SetInterface();
  SetSoundEffectsAtStart();
  InitTravelerSelection();
  // Relies on the default that Awake has stored, and also fills currentLanguage, which the shop
  // search compares with.
  ChangeLanguageGameByString(Prefs::GetString("Language"));
  InitAdvancedGraphicsPanel();
  // Set in both cases, so the panel is hidden when no refusal is pending.
  damagedSavePanel->SetActive(SaveManager::TakeRefusal());
}

void GameManagerMenuScript::SetInterface() {
  // Every value but 1 counts as a first game; MarkFirstGamePlayed moves the preference from 0 to
  // 1.
  const bool isFirstGame = Prefs::GetInt("FirstGame") != 1;
  ShowFirstGameButton(isFirstGame);
  settingsMenuPanel->Find<Toggle>("NotificationsText/Toggle")->isOn = isFirstGame;
  if (!Prefs::Has("PushNotificationsUnsub")) Prefs::SetInt("PushNotificationsUnsub", 0);
  // The preference records unsubscribing while the toggle shows the opposite: a stored 0, the
  // default, turns it on, and 1 turns it off.
  settingsMenuPanel->Find<Toggle>("PushNotificationsText/Toggle")->isOn =
      Prefs::GetInt("PushNotificationsUnsub") != 1;
}

void GameManagerMenuScript::ShowHome() {
  ChooseMode({});
  ShowMainMenuPanel();
  SetAllActive({matchmakingOnlinePanel, loadingNetworkPanel, friendListPanel}, false);
  SetAllActive({titlePanel, dioramaPanel, gameModesPanel, settingsWide, loginPanel}, true);
}

void GameManagerMenuScript::ShowMainMenuPanel() {
  CloseAllPanel();
  mainMenuPanel->SetActive(true);
}

void GameManagerMenuScript::CloseAllPanel() {
  SetAllActive({mainMenuPanel, loginOfflinePanel, connexionOnlinePanel, errorConnexionOfflinePanel,
                succeedConnexionOfflinePanel},
               false);
}

void GameManagerMenuScript::ShowLoginOnlinePanel() {
  CloseAllPanel();
  connexionOnlinePanel->SetActive(true);
}

void GameManagerMenuScript::ShowErrorConnectionPanel() {
  CloseAllPanel();
  errorConnexionOfflinePanel->SetActive(true);
}

void GameManagerMenuScript::ShowSucceedConnectionPanel() {
  CloseAllPanel();
  succeedConnexionOfflinePanel->SetActive(true);
}

void GameManagerMenuScript::ShowFriendList() {
  // A toggle: a second call hides the list again.
  friendListPanel->SetActive(!friendListPanel->IsActive());
}

void GameManagerMenuScript::QuitApplication() {
  // Only raises a request, so the caller's code still runs on after it.
  Service<Device>().quitRequested = true;
}

void GameManagerMenuScript::LaunchAssetPreviewScene() {
  World::Current().LoadScene("assetPreviewScene");
}
