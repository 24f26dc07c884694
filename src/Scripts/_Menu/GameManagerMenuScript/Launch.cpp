/*
 * Starts matches from the menu. The launch methods do their checks and, when nothing stands in the
 * way, reach LeaveForMatch, which clears the menu and starts the StartAnotherScene routine. That
 * routine loads the match scene in the background but holds it back through the shared async
 * handle. AllowSceneActivation releases it, at once for an online game and otherwise after the
 * countdown in WaitForAd.
 */
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Log.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Scene/World.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Text.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"
#include "Scripts/_SaveState/SaveManager.h"

namespace {

// The values index errorpanels, so their order must match the order of the panels there.
enum ErrorPanel { kJoinWithoutConnection, kNoRoom, kCreateWithoutConnection };

constexpr float kFadeSeconds = 1.5f;
constexpr float kHeldProgress = 0.9f;

void MarkFirstGamePlayed() {
  // Writes only when the key exists and still holds 0, so later launches leave the preference
  // alone.
  if (Prefs::Has("FirstGame") && Prefs::GetInt("FirstGame") == 0) PlayerPrefsScript::pps->Set_FirstGame(1);
}

}  // namespace

void GameManagerMenuScript::LaunchTutorialGame() {
  // Called here because the tutorial goes straight to LeaveForMatch and skips
  // LaunchMultiLocalGame, which marks the first game for the other local matches.
  MarkFirstGamePlayed();
  ChooseMode({.humans = 1, .computers = 4, .tutorial = true});
  LeaveForMatch();
}

void GameManagerMenuScript::LaunchQuickGame() {
  ChooseMode({.humans = 1, .computers = 3});
  PlayerPrefsScript::pps->Set_RandomCharacterChoice();
  LaunchMultiLocalGame();
}

void GameManagerMenuScript::LaunchSavedGame() {
  ChooseMode({});
  // The resume flag is set only after the save has opened; a refused save shows its panel and
  // leaves the player in the menu.
  if (!SaveManager::sm->OpenSave()) return damagedSavePanel->SetActive(true);
  PlayerPrefsScript::pps->Set_ResumeGame(1);
  LaunchMultiLocalGame();
}

void GameManagerMenuScript::LaunchMultiLocalGame() {
  if (Prefs::GetInt("isLAN") != 0) return DestroyMenuObjects();
  MarkFirstGamePlayed();
  LeaveForMatch();
}

void GameManagerMenuScript::LaunchMultiOnlineGame() {
  const bool joining = PlayerPrefsScript::pps->_isJoining == 1;
  if (!IsConnectedToNetworkServer()) {
    errorpanels[joining ? kJoinWithoutConnection : kCreateWithoutConnection]->SetActive(true);
  } else if (joining && !IsThereRoomAvailable()) {
    Log::Debug("No game available.");
    errorpanels[kNoRoom]->SetActive(true);
  } else {
    LeaveForMatch();
  }
}

bool GameManagerMenuScript::IsConnectedToNetworkServer() const {
  return Service<RoomClient>().IsConnected();
}

// A hidden room counts here, unlike in HowManyRoomsRunning. On success currentRoom is set as well;
// on failure it keeps its old value.
bool GameManagerMenuScript::IsThereRoomAvailable() {
  if (!IsConnectedToNetworkServer()) {
    Log::Debug("Not connected to the server!");
    return false;
  }
  for (const RoomInfo& room : Service<RoomClient>().RoomList()) {
    if (!room.open || room.IsFull()) continue;
    currentRoom = 1;
    return true;
  }
  Log::Debug("No open room has a free place.");
  return false;
}

void GameManagerMenuScript::DestroyMenuObjects() {
  // The list is emptied before its objects are destroyed, so a second call finds nothing to do.
  for (const Ref<SceneObject>& object : std::exchange(GBtoDestroy, {})) {
    if (object) object->Destroy();
  }
}

void GameManagerMenuScript::LeaveForMatch() {
  // StartAnotherScene raises this panel, so a second press during loading does not start another
  // load.
  if (loadingPanel->IsActive()) return;
  DestroyMenuObjects();
  StartRoutine("StartAnotherScene", StartAnotherScene("mainLocal"));
}

Routine GameManagerMenuScript::StartAnotherScene(std::string sceneName) {
  Service<AudioMixer>().TransitionTo("AllMute", kFadeSeconds);
  loadingPanel->SetActive(true);
  // Stays off while the scenes change; SetGameStatus switches it on again when the menu next
  // wakes.
  Service<RoomClient>().SetMessageQueueRunning(false);
  // Waits as long as the mixer transition takes, so the sound has faded before loading begins.
  co_await Seconds(kFadeSeconds);

  async = World::Current().LoadSceneAsync(sceneName);
  async->allowActivation = false;
  for (bool counting = false; !async->isDone; co_await NextFrame()) {
    // The bar follows progress up to the holding point: 0.5 gives a width of 60. At 0.9 the other
    // branch takes over, and the exchange lets it act once although the loop runs every frame.
    if (async->progress < kHeldProgress || async->allowActivation) {
      loadingBar->SetLocalScale({async->progress * 100 + 10, 1, 1});
    } else if (!std::exchange(counting, true)) {
      // Online the journey begins only once the room is full, so nothing is counted down before it.
      if (Prefs::GetInt("isOnline") == 1) {
        AllowSceneActivation();
      } else {
        StartRoutine(WaitForAd(5));
      }
    }
  }
}

Routine GameManagerMenuScript::WaitForAd(int tempo) {
  loadingBar->Parent()->Get<Image>()->SetEnabled(false);
  loadingBar->Get<Image>()->SetEnabled(false);
  loadingPanel->Find("LoadingBackground/Image")->SetActive(false);
  loadingPanel->Find("LoadingBackground/PassLoading")->SetActive(true);
  const Ref<Text> count = loadingPanel->Find<Text>("LoadingBackground/PassLoading/Text");
  // With a tempo of 5 the text starts at 6, then drops each second to 0, so the scene is released
  // after six seconds.
  count->text = std::to_string(tempo + 1);
  for (int left = tempo; left >= 0; --left) {
    co_await Seconds(1);
    count->text = std::to_string(left);
  }
  AllowSceneActivation();
}

void GameManagerMenuScript::AllowSceneActivation() {
  // Without a load under way there is no handle, and the call does nothing.
  if (async) async->allowActivation = true;
}
