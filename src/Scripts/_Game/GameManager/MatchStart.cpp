/*
 * Readies a match from the stored preferences and brings it to the live board. Awake fixes the
 * mode and the shared settings; an offline start then clears the table, seats the travellers,
 * shuffles and settles who is first. ShowGameView later leaves the traveller choice and, offline,
 * ends in LaunchBoard, which sets gameLaunched. Other parts of the manager read that flag to tell
 * a running board from the stages before it.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Log.h"
#include "Platform/Input/Input.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/FrameRates.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Menu/BackKeyScript.h"

namespace {

constexpr int kTutorialComputers = 4;

bool IsOn(const char* key) {
  return Prefs::GetInt(key) == 1;
}

bool NeedsNeutralTraveller() {
  return Prefs::GetInt("nbJoueurs") == 2 && Prefs::GetInt("nbIA") == 0;
}

// Two people without computer players pass as 2 + 0 + 1 = 3, the neutral traveller filling the
// third seat. That extra seat is worked out from the preferences and not from the arguments, so
// callers must pass the same counts. Negative counts are refused on their own, since 5 and -1
// would otherwise add up to a plausible 4.
bool CanSeat(int humans, int computers) {
  const int travellers = humans + computers + (NeedsNeutralTraveller() ? 1 : 0);
  return humans >= 0 && computers >= 0 && travellers >= PlayerManager::kMinTravellers &&
         travellers <= PlayerManager::kMaxTravellers;
}

void AskToLeave() {
  UIManager::uim->quitApplicationPanel->SetActive(true);
}

// The back key closes what is in front, on a question it keeps the player where he was, and with nothing
// open it asks whether to leave.
void GoBack() {
  if (!BackKeyScript::PressFrontMost({"Close_Button", "Stay_Button"})) AskToLeave();
}

Routine ShowGameViewAfter(float seconds) {
  co_await Seconds(seconds);
  GameManager::gm->ShowGameView();
}

}  // namespace

void GameManager::Awake() {
  SetGameStatus();
}

void GameManager::Start() {
  const SceneObject& menu = *UIManager::uim->menu_Panel;
  // Online the stored choice is ignored and the toggle below is left alone.
  PlayerManager::pmscript->skipAnimAI = !onlineGame && IsOn("isFastAI");
  if (!onlineGame) menu.Find<Toggle>("FastAIText/Toggle")->isOn = IsOn("isFastAI");
  SetSoundEffectsAtStart();
  menu.Find<Toggle>("HDGraphicsText/Toggle")->isOn = IsOn("EnhancedGraphics");
}

void GameManager::Update() {
  if (Service<Input>().WasPressed(Key::Back)) GoBack();
  // Once the match is being left there is nothing to lose, and the window's close button quits.
  if (!isLeavingScene_ && Service<Device>().TakeClose()) AskToLeave();
  if (onlineGame) UpdateOnline();
}

bool GameManager::HasExpansion() {
  return PlayerPrefsScript::pps->_playWithWendlecott == 1;
}

bool GameManager::IsMasterClient() const {
  return onlineGame && Service<RoomClient>().IsMasterClient();
}

void GameManager::SetGameStatus() {
  gm = this;
  networkPlayerID = {};
  // Has to be known before the end of this method, where SetUpOnline depends on it, and before
  // Start, which reads it too.
  onlineGame = IsOn("isOnline");
  isUlvoToTokyo = false;  // online the master may turn it around; a resumed game keeps the way it was saved

  // Scaled time may still be in force from before, and the timed steps of the start should run at
  // normal pace.
  Time::SetScale(1);
  Service<Device>().targetFrameRate = FrameRates::Stored();
  Service<Device>().neverSleep = true;
  Service<RoomClient>().SetMessageQueueRunning(true);
  ChangeLanguageGame(Prefs::GetString("Language"));
  // SetTutorial2Players sets this again if it is called during the set-up, so the answer holds for
  // one match scene only.
  Prefs::SetInt("isTutorial2Players", 0);
  Service<AudioMixer>().TransitionTo("TravelerChoice", 1);
  if (onlineGame) SetUpOnline();
  Log::Debug("SetGameStatus done!");
}

void GameManager::SetTutorial2Players() {
  Prefs::SetInt("isTutorial2Players", 1);
}

void GameManager::StartGame() {
  // Online this only clears the table; no players are generated and nothing is shuffled here.
  if (onlineGame) return ResetGame();
  if (NeedsNeutralTraveller()) UIManager::uim->tuto2playersAsking->SetActive(true);
  StartOfflineMatch(&PlayerManager::GeneratePlayers);
}

void GameManager::StartTutorialGame() {
  // StartOfflineMatch reads its counts from the preferences, so both are stored before it is
  // called.
  PlayerPrefsScript::pps->Set_nbJoueurs(1);
  PlayerPrefsScript::pps->Set_nbIA(kTutorialComputers);
  StartOfflineMatch(&PlayerManager::GeneratePlayersTutorial);
}

void GameManager::StartSoloGame() {
  StartOfflineMatch(&PlayerManager::GeneratePlayers);
}

void GameManager::StartSavedGame() {
  StartRoutine(StartSaveGame());
}

// The starts differ only in the PlayerManager method that creates the players. It is passed in as
// a member pointer and called once the counts are set.
void GameManager::StartOfflineMatch(void (PlayerManager::*generatePlayers)(int, int)) {
  // Comes before the seating because it deletes all players, and would take the new ones with it.
  // A start that is then refused has therefore already cleared the table.
  ResetGame();
  const int humans = Prefs::GetInt("nbJoueurs");
  const int computers = Prefs::GetInt("nbIA");
  if (!CanSeat(humans, computers)) {
    Log::Warning("No match can be played by {} people and {} computer players.", humans, computers);
    return LeaveFor("menu");
  }

  PlayerManager& manager = *PlayerManager::pmscript;
  // The neutral traveller is not in this count: two people alone give 2 here, though CanSeat
  // reckons with 3. The tutorial gives 1 + 4 = 5.
  manager.howManyPlayers = humans + computers;
  manager.howManyIAPlayers = computers;
  (manager.*generatePlayers)(humans, computers);
  ShuffleAllCards();
  manager.WhoIsFirst();
  UIManager::uim->CloseStartGamePanel();
}

void GameManager::ResetGame() {
  isGameOver = false;
  UIManager::uim->CloseClassementPanel();
  RemettreToutesLesCartesDansLesPaquets();
  PlayerManager::pmscript->DeletePlayers();
  PlateauManager::pm->ResetStations();
  UIManager::uim->map_Panel->Find("Points_Panel")->SetActive(true);
}

void GameManager::ShowGameViewWithDelay() {
  StartRoutine(ShowGameViewAfter(onlineGame ? 0.1f : 1));
}

void GameManager::ShowGameView() {
  onlineGame ? ShowOnlineGameView() : ShowOfflineGameView();
}

void GameManager::ShowOfflineGameView() {
  if (gameLaunched) return;  // the button was pressed again during its delay
  UIManager& ui = *UIManager::uim;
  LeaveTravellerChoice();
  if (IsOn("isTutorial")) ui.guideFirstInn_Panel->SetActive(true);
  // A resumed match has put its medallions where the pawns stand.
  if (Prefs::Has("isLoadingResumeGame") && !IsOn("isLoadingResumeGame")) ui.SetMedaillonMap();
  // Cleared once it has been read, so a later match counts as new unless the flag is set again.
  Prefs::SetInt("isLoadingResumeGame", 0);

  const Ref<PlayerClass> first = LaunchBoard();
  StartAmbianceGeneraleSound();
  // The exchange comes last in the condition, so firstNeutralTurn is marked only when the other
  // two hold, and the panel opens no more than once while that mark stands.
  if (first->isNeutre && IsOn("isTutorial2Players") && !std::exchange(ui.firstNeutralTurn, true)) {
    ui.tuto2players->SetActive(true);
  }
}

void GameManager::LeaveTravellerChoice() {
  UIManager& ui = *UIManager::uim;
  CameraNewControlsScript& camera = *CameraNewControlsScript::ccs;
  camera.DeactivateCamera(ui.sceneChoixPersonnage->Find("CameraSceneChoixPersonnage"));
  ui.sceneChoixPersonnage->SetActive(false);
  ui.canvas_UI->SetActive(true);
  camera.ActivateCamera(FindObject("Main Camera"));
}

Ref<PlayerClass> GameManager::LaunchBoard() {
  PlayerManager& manager = *PlayerManager::pmscript;
  manager.ShowPortraitsOnMedallions();
  manager.SupprimerInfosPlayer();
  // A turn record that is already open is kept and its mover named; opening another would start
  // the turn afresh.
  const Ref<PlayerClass> first = manager.turn.IsOpen() ? manager.NameMover() : manager.OpenTurn();
  manager.IndicateWhoIsFirst(first, false);
  UIManager::uim->map_Panel->Get<Animator>()->SetBool("isShow", true);
  CameraNewControlsScript::ccs->MoveToPathJourney(manager.idJourney);
  // Set once the board is up. From here a second press in ShowOfflineGameView returns at once, and
  // ReplaceLeavers no longer starts the board view.
  gameLaunched = true;
  return first;
}

Routine GameManager::WaitUntillaunchGame(float time) {
  co_await Seconds(time);
  // The journey is read after the wait, and any other than 1 ends the routine without starting
  // anything.
  if (PlayerManager::pmscript->idJourney == 1) CameraNewControlsScript::ccs->StartIAGame();
}
