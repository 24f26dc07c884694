/*
 * Closes a close-up scene and takes the player back to the board or on to a purchase scene. Exits
 * start in BeginLeaving, which refuses a second one while the first is running. An exit then
 * either calls GoOnToPurchase, which keeps the same visit_ and opens input again, or returns to
 * the board, ends the visit and passes the turn on. HandOver compares turn numbers first, so that
 * a late exit does not end somebody's new turn.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/LegendaryShopManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/TimerScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using Traveller = CharacterClass::CharacterName;

bool IsTutorial() {
  return Prefs::GetInt("isTutorial") != 0;
}

// Online the master may have announced the next turn while the scene was closing.
bool IsStillTurn(int turn) {
  return PlayerManager::pmscript->turn.Number() == turn;
}

// Does nothing when the number differs: with 12 recorded at entry and 13 current, the action panel
// of turn 13 stays untouched.
void HandOver(int turn) {
  if (!IsStillTurn(turn)) return;
  UIManager::uim->MaskActionPanel();
  GameManager::gm->Send("SendFinDeTourToPlayers", To::Others);
}

bool SpendHealthAmulet(const Ref<PlayerClass>& player) {
  if (!player->isHealthAmuletActivated) return false;
  UIManager::uim->HealthAmuletAction(player);
  return true;
}

// A second scene is owed to the Health amulet first, else once a turn to the power of `traveller`.
bool ClaimSecondScene(const Ref<PlayerClass>& player, Traveller traveller) {
  // Both operators stop early. With an active amulet abilityUsedThisTurn is not touched, so the
  // power remains available; for another traveller the flag is not set either.
  return SpendHealthAmulet(player) ||
         (player->Is(traveller) && !std::exchange(player->abilityUsedThisTurn, true));
}

// Looks for a child of Coin1 that bears a landscape's name, gives it the neutral name back and
// hides the effect. It stops at the first match; without one, the effect keeps its state.
void ResetGuideReward(const SceneObject& encounter) {
  const Ref<SceneObject> effect = encounter.Find("set_up_rencontres GFX/Annaibito/EffetRencontre");
  for (const Landscape& landscape : kLandscapes) {
    const Ref<SceneObject> icon = effect->Find("Coin1")->TryFind(landscape.name);
    if (!icon) continue;
    icon->SetName("New Sprite");
    return effect->SetActive(false);
  }
}

// A scene that is neither calligraphy nor amulet is treated as the legendary shop.
void PreparePurchaseScene(const Ref<SceneObject>& scene) {
  UIManager& ui = *UIManager::uim;
  if (scene == ui.sceneCalligraphy) return ui.InitCalligraphyPanel();
  if (scene == ui.sceneAmulet) return ui.InitAmuletsPanel();
  ui.InitLegendaryShopPanel();
  LegendaryShopManager::lsm->SetupLegendaryShop();
}

void MarkTurnLeaving() {
  PlayerManager::pmscript->turn.BeginLeaving();
}

}  // namespace

Routine CameraNewControlsScript::HideRelais() {
  co_await BeginLeaving(LeaveInn());
}

Routine CameraNewControlsScript::HideEchoppe() {
  co_await BeginLeaving(LeaveShop());
}

Routine CameraNewControlsScript::HideTemple() {
  co_await BeginLeaving(LeaveTemple());
}

Routine CameraNewControlsScript::HideRencontre() {
  co_await BeginLeaving(LeaveEncounter());
}

void CameraNewControlsScript::HidePanorama(const Ref<SceneObject>& bouton) {
  if (closeUp != CloseUp::Panorama || !isInStationEffect) return;
  // The animator sits three levels above the button. PressLeaveButton passes null, which skips
  // this animation.
  if (bouton) bouton->Parent()->Parent()->Parent()->Get<Animator>()->SetTrigger("LeaveStation");
  if (GameManager::gm->onlineGame) TimerScript::tm->ResetTurnTimer();
  // The station stays an encounter when its guide has opened a panorama, so such a visit leaves as
  // an encounter, with its reward reset and its claim to a second scene.
  const bool guided = visit_.station->type == StationClass::Stations::Rencontre;
  BeginLeaving(guided ? LeaveEncounter() : LeavePanorama());
}

void CameraNewControlsScript::QuitPurchaseScene() {
  if (closeUp == CloseUp::Purchase && isInStationEffect) BeginLeaving(LeavePurchaseScene());
}

// Returns an empty handle when no scene is open or an exit is already running. UncoverView has to
// run before isInStationEffect is cleared, since it may restore that flag to true.
RoutineHandle CameraNewControlsScript::BeginLeaving(Routine exit) {
  if (closeUp == CloseUp::None || visit_.isLeaving) return {};
  UncoverView();
  transition_.Stop();
  visit_.isLeaving = true;
  isInStationEffect = false;
  return transition_ = StartRoutine(std::move(exit));
}

// visit_ keeps its values, so callers can still read visit_.turn for the hand-over afterwards.
void CameraNewControlsScript::EndVisit() {
  closeUp = CloseUp::None;
  FindObject("Black_Background")->Get<Collider>()->SetEnabled(false);
}

Routine CameraNewControlsScript::LeaveInn() {
  UIManager& ui = *UIManager::uim;
  const int turn = visit_.turn;
  MarkTurnLeaving();
  LiftBlackBackground();
  cameraRelais->Find<Animator>("Table")->SetBool("isShow", false);
  TransitionCameraWhite();
  ShowMiniMap();
  GameManager::gm->MuteAudioStationAmbiance();
  ui.repasAlreadyeatenButton->SetActive(false);
  // Gives the white layer time to cover the view before the board replaces the inn.
  co_await Seconds(0.8f);
  EndFade();
  ShowBoard();
  co_await Seconds(0.8f);
  EndVisit();
  // The exchange runs in the tutorial only: the first inn visit there ends with the guide box and
  // no hand-over, later ones take the branches below.
  if (IsTutorial() && !std::exchange(tutoRelaisDone, true)) {
    ui.ShowGuideBox("DialogueBox_EndTuto");
  } else if (GameManager::gm->onlineGame) {
    ui.IfGameOver();  // the turn was handed over as the leave began
  } else {
    HandOver(turn);
  }
  BackToNormalZoom();
}

Routine CameraNewControlsScript::LeaveShop() {
  UIManager& ui = *UIManager::uim;
  ui.portraitJoueur_Panel->Find("EchoppeInfos_Panel")->SetActive(false);
  if (SpendHealthAmulet(visit_.player)) {
    co_await GoOnToPurchase(ui.sceneLegendaryShop, cameraLegendaryShop);
    // The turn is still open here; LeavePurchaseScene hands it over.
    co_return;
  }
  tutoShopDone = true;
  sceneShop->Find<Animator>("CameraEchoppe/SceneEchoppe/Etablit/Etablis/Carte_Souvenir")
      ->SetBool("isAppeared", false);
  co_await ReturnToBoard();
  isScripted = false;
  if (IsTutorial() && !tutoCollectionDone) {
    ui.ShowGuideBox("DialogueBox_EndShop");  // the collection lesson ends this turn
  } else {
    HandOver(visit_.turn);
  }
}

Routine CameraNewControlsScript::LeaveTemple() {
  LiftBlackBackground();
  if (ClaimSecondScene(visit_.player, Traveller::Tolvering)) {
    co_await GoOnToPurchase(UIManager::uim->sceneAmulet, cameraAmulets);
    co_return;
  }
  MarkTurnLeaving();
  ShowMiniMap();
  TransitionCameraWhite();
  GameManager::gm->MuteAudioStationAmbiance();
  co_await Seconds(0.8f);
  ShowBoard();
  EndFade();
  co_await Seconds(0.8f);
  BackToNormalZoom();
  // OfferCoin refuses once this count reaches three, so it starts again from zero.
  UIManager::uim->indexCoin = 0;
  EndVisit();
  HandOver(visit_.turn);
}

Routine CameraNewControlsScript::LeaveEncounter() {
  // Done before the claim, so that both ways out leave the reward reset.
  ResetGuideReward(*sceneRencontre);
  if (ClaimSecondScene(visit_.player, Traveller::Peyl)) {
    LiftBlackBackground();
    co_await GoOnToPurchase(UIManager::uim->sceneCalligraphy, cameraCalligraphy);
    co_return;
  }
  co_await ReturnToBoard();
  HandOver(visit_.turn);
}

// A panorama has no second scene, so the Health amulet is spent for nothing.
Routine CameraNewControlsScript::LeavePanorama() {
  SpendHealthAmulet(visit_.player);
  MarkTurnLeaving();
  ShowMiniMap();
  GameManager::gm->Send("SendFinDeTourToPlayers", To::Master);
  // Noted here too, to be said again should the master be gone before he hears it.
  if (GameManager::gm->onlineGame) GameManager::gm->SendFinDeTourToPlayers();
  // Also ends the visit, as the station is a panorama; that is why neither EndVisit nor HandOver
  // follows.
  co_await LaunchCameraMainTransition();
}

Routine CameraNewControlsScript::LeavePurchaseScene() {
  if (GameManager::gm->onlineGame) TimerScript::tm->ResetTurnTimer();
  co_await ReturnToBoard();
  HandOver(visit_.turn);
}

Routine CameraNewControlsScript::GoOnToPurchase(Ref<SceneObject> scene, Ref<SceneObject> sceneCamera) {
  TransitionCameraWhite();
  co_await Seconds(0.5f);
  // Both hide calls cover the purchase scenes and cameras too, so they must come before the new
  // scene and camera are switched on.
  HideCloseUpViews();
  HideSceneStations();
  scene->SetActive(true);
  ActivateCamera(sceneCamera);
  closeUp = CloseUp::Purchase;
  // Without this BeginLeaving would refuse the exit from the purchase scene.
  visit_.isLeaving = false;
  OpenForInput();
  PreparePurchaseScene(scene);
}

// Ends the visit, and leaves the hand-over to its caller.
Routine CameraNewControlsScript::ReturnToBoard() {
  MarkTurnLeaving();
  LiftBlackBackground();
  ShowMiniMap();
  // Runs beside this routine and takes 1.9 s (0.7 + 1.2), while the wait below is 1.7 s. The visit
  // therefore ends about 0.2 s before the zoom is reset, and the handle lets BeginVisit stop that
  // remainder.
  boardReturn_ = StartRoutine(LaunchCameraMainTransition());
  GameManager::gm->MuteAudioStationAmbiance();
  co_await Seconds(1.7f);
  EndVisit();
}

Routine CameraNewControlsScript::LaunchCameraMainTransition() {
  // Copied so that the steps after the waits act on the station this return began with, whatever
  // visit_ holds by then.
  const Visit visit = visit_;
  TransitionCameraWhite();
  co_await Seconds(0.7f);
  visit.station->StopAudioStation();
  ShowBoard();
  EndFade();
  co_await Seconds(1.2f);
  visit.station->DeselectStation();
  // Other stations end their visit in their own exit. The turn check keeps the action panel of a
  // later turn open.
  if (visit.station->type == StationClass::Stations::Panorama) {
    EndVisit();
    if (IsStillTurn(visit.turn)) UIManager::uim->CloseActionPanel();
  }
  BackToNormalZoom();
}

// Tries again each frame, because a scene may still be opening and a leave may lead on to a
// purchase scene. A temple left with an active amulet, for example, takes two presses: one for the
// temple, one for the amulet scene. The loop ends when the visit is over or a visit of another
// turn has begun.
Routine CameraNewControlsScript::ForceLeave() {
  const int turn = visit_.turn;
  UncoverView();
  while (closeUp != CloseUp::None && visit_.turn == turn) {
    if (isInStationEffect) PressLeaveButton();
    co_await NextFrame{};
  }
}

void CameraNewControlsScript::PressLeaveButton() {
  UIManager& ui = *UIManager::uim;
  switch (closeUp) {
    case CloseUp::Inn:
      ui.sceneRelais->Find("CanvasSceneRelais/QuitRelais_Panel")->SetActive(true);
      return ui.QuitRelais(nullptr);
    case CloseUp::Shop:
      return ui.QuitEchoppe(nullptr);
    case CloseUp::Temple:
      // Tries to give one coin if none has been given. The result is ignored, so the temple is
      // left even when OfferCoin refuses.
      if (ui.indexCoin == 0) OfferCoin(cameraTemple->Find("Coffre/Pieces/Coin1"));
      return ui.QuitTemple(nullptr);
    case CloseUp::Encounter:
      return ui.QuitRencontre(nullptr);
    case CloseUp::Panorama:
      return HidePanorama(nullptr);
    case CloseUp::Purchase:
      return QuitPurchaseScene();
    case CloseUp::None:
      return;
  }
}
