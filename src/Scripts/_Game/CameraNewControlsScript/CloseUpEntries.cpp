/*
 * Carries a visit from the board into a station's close-up scene. The Launch routines share one
 * path: BeginVisit clears away whatever is still open, records player, station and turn in visit_,
 * and runs the entry routine as transition_. The entry waits in ApproachStation until the white
 * layer covers the view, lets input in through OpenForInput and swaps the cameras. The entries
 * rely on visit_, so they have to be started through BeginVisit.
 */
#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/CloseUpPaths.h"
#include "Scripts/_Game/EtablitEchoppeScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/ItemSouvenirEchoppeScript.h"
#include "Scripts/_Game/PanoramaViewScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/TimerScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

// Spots count from 0 but slot names from 1: with two cards, Souvenir1 and Souvenir2 are filled and
// the later slots are hidden. The IsActive test also keeps cards[spot] within range, and cards
// beyond kSpots are left out.
void StockStall(SceneObject& stall, const Cards& cards) {
  for (int spot = 0; spot < EtablitEchoppeScript::kSpots; ++spot) {
    const Ref<SceneObject> slot = stall.Find(fmt::format("Souvenir{}", spot + 1));
    slot->SetActive(spot < std::ssize(cards));
    if (slot->IsActive()) slot->Get<ItemSouvenirEchoppeScript>()->SetSpotItem(cards[spot]);
  }
  stall.Get<EtablitEchoppeScript>()->shoppingList.clear();
}

}  // namespace

Routine CameraNewControlsScript::LaunchRelaisTransition() {
  co_await BeginVisit(CloseUp::Inn, EnterInn());
}

Routine CameraNewControlsScript::LaunchEchoppeTransition(Cards cards) {
  co_await BeginVisit(CloseUp::Shop, EnterShop(std::move(cards)));
}

Routine CameraNewControlsScript::LaunchTempleTransition() {
  co_await BeginVisit(CloseUp::Temple, EnterTemple());
}

Routine CameraNewControlsScript::LaunchRencontreTransition(Cards cards) {
  co_await BeginVisit(CloseUp::Encounter, EnterEncounter(std::move(cards)));
}

Routine CameraNewControlsScript::LaunchCameraPanoramaTransition(std::string name, int indice) {
  co_await BeginVisit(CloseUp::Panorama, EnterPanorama(std::move(name), indice));
}

// UncoverView goes first because it can set isInStationEffect again, which is cleared below.
// Stopping boardReturn_ keeps a return begun by the last visit from showing the board over the new
// scene.
RoutineHandle CameraNewControlsScript::BeginVisit(CloseUp kind, Routine entry) {
  UncoverView();
  boardReturn_.Stop();
  // Online the turn passes while the last scene is still closing, and it may pass to the same player.
  if (closeUp != CloseUp::None) {
    // Stopped before the board is restored, or the old routine could resume after its wait and
    // change the screen again.
    transition_.Stop();
    ShowBoard();
    EndFade();
    EndVisit();
  }
  const Ref<PlayerClass> player = UIManager::uim->currentPlayer;
  // The turn number lets the exit notice that the turn has moved on since the visit began.
  visit_ = {
      .player = player, .station = player->stationActuelle, .turn = PlayerManager::pmscript->turn.Number()};
  closeUp = kind;
  isInStationEffect = false;
  return transition_ = StartRoutine(std::move(entry));
}

// Ends behind the white layer.
Routine CameraNewControlsScript::ApproachStation() {
  // The zoom gets 0.8 s and the fade 0.5 s, so the caller resumes after 1.3 s.
  HideMiniMap();
  ZoomAuto();
  visit_.station->LaunchStartAudio();
  co_await Seconds(0.8f);
  TransitionCameraWhite();
  co_await Seconds(0.5f);
}

// The entries swap scene and camera right after this call, with no wait between, while the white
// layer has just begun to lift. Online the turn timer is set here, once the approach is over.
void CameraNewControlsScript::OpenForInput() {
  const GameManager& game = *GameManager::gm;
  if (game.onlineGame) TimerScript::tm->SetTurnTimer(game.minuteTimer, game.secondeTimer);
  EndFade();
  isInStationEffect = true;
}

Routine CameraNewControlsScript::EnterInn() {
  ShowSceneStations("Relais");
  co_await ApproachStation();
  OpenForInput();
  DeactivateCamera(Object());
  ActivateCamera(cameraRelais);
  ShowCanvasCameraRelais();
  anim = cameraRelais->Find<Animator>("Table");
  anim->SetBool("isShow", true);
  UIManager::uim->repasAlreadyeatenButton->SetActive(true);
}

Routine CameraNewControlsScript::EnterShop(Cards cards) {
  UIManager& ui = *UIManager::uim;
  // Stays on until EndVisit switches it off.
  FindObject("Black_Background")->Get<Collider>()->SetEnabled(true);
  co_await ApproachStation();
  OpenForInput();
  ShowSceneStations("Echoppe");
  StockStall(*sceneShop->Find(CloseUpPaths::kStall), cards);
  ActivateCamera(cameraEchoppe);
  DeactivateCamera(Object());
  anim = sceneShop->Find<Animator>("CameraEchoppe/SceneEchoppe");
  anim->SetBool("isShow", true);
  ui.portraitJoueur_Panel->Find("EchoppeInfos_Panel")->SetActive(true);
  ui.CalculFamilyCollectionWhenEchoppe();
  if (UIManager::InTutorial() && !tutoShopDone) ui.ShowGuideBox("DialogueBox_InsideShop");
}

Routine CameraNewControlsScript::EnterTemple() {
  co_await ApproachStation();
  OpenForInput();
  ShowSceneStations("Temple");
  DeactivateCamera(Object());
  ActivateCamera(cameraTemple);
  ShowCanvasCameraTemple();
  anim = cameraTemple->Find<Animator>("Coffre");
  anim->SetBool("isShow", true);
  UIManager::uim->SetTempleMenu();
}

Routine CameraNewControlsScript::EnterEncounter(Cards cards) {
  co_await ApproachStation();
  OpenForInput();
  ShowSceneStations("Rencontre");
  UIManager::uim->SetRencontreMenu(cards);
  DeactivateCamera(Object());
  ActivateCamera(cameraRencontre);
  ShowCanvasCameraRencontre();
}

Routine CameraNewControlsScript::EnterPanorama(std::string name, int level) {
  visit_.panorama = name;
  co_await ApproachStation();
  OpenForInput();
  DeactivateCamera(GameManager::HasExpansion() ? cameraPanoramaWendlecott : Ref(Object()));
  OpenPanoramaView();
  // Comes after OpenPanoramaView, which activates the scene that holds this view.
  scenePanoramas->Find<PanoramaViewScript>("Panoramas")->LaunchAnimation(name, level);
}
