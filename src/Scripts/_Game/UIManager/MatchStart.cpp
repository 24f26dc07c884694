/*
 * Picks, from stored preferences and the game manager's online flag, the kind of match the scene
 * begins with. Start runs SetGameStatus, which passes an online match on to EnterRoom and begins
 * the local ones through GameManager. Online play outranks the tutorial, the tutorial outranks a
 * saved game, and solo play is what remains.
 */
#include "Platform/Net/RoomClient.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Text.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

// The starts that keep this curtain lift it themselves, once the board is ready.
void RemoveCurtain() {
  FindObject("OverlayCanvas/TransitionResumeGame_Layer")->SetActive(false);
}

}  // namespace

void UIManager::Awake() {
  uim = this;
}

void UIManager::Start() {
  SetGameStatus();
}

void UIManager::SetGameStatus() {
  GameManager& game = *GameManager::gm;
  const int tutorial = Prefs::GetInt("isTutorial");
  // A leftover isResumeGame of 1 must not mark an online or tutorial match as a saved one, so both
  // are ruled out first.
  const bool resumes = !game.onlineGame && tutorial != 1 && Prefs::GetInt("isResumeGame") == 1;
  PlayerPrefsScript::pps->Set_SavedGame(resumes);

  if (game.onlineGame) {
    RemoveCurtain();
    EnterRoom();
  } else if (tutorial == 1) {
    RemoveCurtain();
    game.StartTutorialGame();
  } else if (resumes) {
    game.StartSavedGame();
  } else if (tutorial != 0 || Prefs::GetInt("nbJoueurs") != 1) {
    // Solo play needs isTutorial at 0 and nbJoueurs at 1, so an isTutorial of 2 lands here even
    // with a single player.
    RemoveCurtain();
    game.StartGame();
  } else {
    game.StartSoloGame();
  }
}

void UIManager::EnterRoom() {
  auto& client = Service<RoomClient>();
  const bool joins = Prefs::GetInt("isJoining") == 1;
  const bool withFriend = Prefs::GetInt("isJoiningFriend") != 0;
  SaveGameButton->SetActive(false);
  startgame_Panel->SetActive(true);

  if (joins && withFriend) {
    client.JoinRoom(Prefs::GetString("FriendRoom"));
  } else if (joins) {
    GameManager::gm->JoinWaitingRoom();
  } else if (!withFriend) {
    GameManager::gm->CreateNewGameTest();
  } else {
    client.CreateRoom("", {.maxPlayers = Prefs::GetInt("nbJoueurs")});
  }
  // The panel depends on joins alone and opens without waiting for the room call to bring a
  // result.
  startgame_Panel->Find(joins ? "JoiningRoom_Panel" : "WaitingRoom_Panel")->SetActive(true);
}

void UIManager::CloseStartGamePanel() {
  portraitJoueur_Panel->Find<Text>("DayJourney_Image/Text")->text = " 1/4";
  if (startgame_Panel) startgame_Panel->SetActive(false);
}
