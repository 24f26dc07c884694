/*
 * Turns taps on the board, or on the buttons of the map, into moves with two taps: the first
 * selects a station, the second confirms it. Both ways in meet in TapStation, which clears the old
 * selection before it makes a new one. ConfirmStation then asks PlayerManager for the move through
 * RequestMove and starts the close-up where the station has one. The existence of dottedTrail
 * marks that something is being pointed at, and isSelected marks the station that a second tap
 * would confirm.
 */
#include <cstring>

#include "Platform/Animation/Animator.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/_Game/AudioButtonSoundsScript.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/CurseurDetectionScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/ObjectsPoolScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/PointilletsScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using Stations = StationClass::Stations;

constexpr float kSecondTapReach = 24;  // pixels, as far as a finger that means the same spot strays

bool IsBoardOpenToHuman() {
  const UIManager& ui = *UIManager::uim;
  return ui.currentPlayer && !ui.currentPlayer->isIA && ui.map_Panel->Get<Animator>()->GetBool("isShow");
}

// It is this device's turn, and the move has not begun.
bool MayChoose(const Ref<PlayerClass>& player) {
  const GameManager& game = *GameManager::gm;
  // A neutral traveller is steered by the device in online_id, any other player by the one that
  // matches his own id.
  const int steeredBy = player->isNeutre ? player->online_id : player->id;
  return !player->isIA && (!game.onlineGame || steeredBy == game.yourPlayerIdOnNetwork) &&
         PlayerManager::pmscript->turn.MayMove(player);
}

// The restriction panel that says why the player cannot go there; empty when he can.
std::string_view Restriction(const PlayerClass& player, const StationClass& station) {
  // The order decides which reason is shown: a full station hides all others, and a neutral
  // traveller is held back by nothing but room.
  if (!station.HasRoomFor(player)) return "NoPlace_Panel";
  if (player.isNeutre) return {};
  if (station.TakesCoins() && player.piece() == 0) return "NoMoney_Panel";
  if (!station.IsCompletedBy(player)) return {};
  if (!GameManager::HasExpansion()) return "CompletePanorama_Panel";
  return GameManager::gm->cerisier.empty() ? "CompleteAndNoCherryTrees_Panel" : "";
}

void ShowRestriction(std::string_view name) {
  // All panels are closed first, so at most one is open; an empty name just closes them.
  for (const Ref<SceneObject>& panel : UIManager::uim->restrictionsPanel->Children()) panel->SetActive(false);
  if (!name.empty()) UIManager::uim->restrictionsPanel->Find(name)->SetActive(true);
}

void PlayAnswer(bool refused) {
  using enum AudioButtonSoundsScript::ButtonSounds;
  const auto sound = GameManager::gm->audioManager->Find<AudioButtonSoundsScript>("Sfx/Select_Station");
  sound->soundSelection = refused ? NOPE : OK;
  sound->SetButtonSound();
}

void UnselectStations() {
  for (const Ref<StationClass>& station : PlateauManager::pm->stations) {
    if (station->isSelected) station->DeselectStation();
    station->isSelected = false;
    if (station->helpbox) station->helpbox->SetActive(false);
  }
}

void ShowTwoPlayerHintOnce() {
  UIManager& ui = *UIManager::uim;
  // The exchange runs only while the preference is 1. It lets the first neutral move through and
  // sets the flag; the stored 0 keeps the hint away in later games too.
  if (Prefs::GetInt("isTutorial2Players") != 1 || std::exchange(ui.firstNeutralMove, true)) return;
  ui.tuto2players->SetActive(true);
  Prefs::SetInt("isTutorial2Players", 0);
}

Ref<StationClass> StationOfButton(const std::string& name) {
  const bool isLeftInn = name == "Relais_Start_Point";
  if (!isLeftInn && name != "Relais_End_Point") {
    // A button named "X_Point" stands for the object "X". The name is expected to end that way,
    // since its last six characters are cut off unchecked.
    const Ref<SceneObject> station = TryFindObject(name.substr(0, name.size() - std::strlen("_Point")));
    return station ? station->Get<StationClass>() : nullptr;
  }
  const int day = PlayerManager::pmscript->idJourney;
  if (day < 1 || day > PlayerManager::kLastDay) return nullptr;
  // Neighbouring entries of kInns bound a day's stretch. On day 2 the left inn is entry 1 and the
  // right one entry 2; on the reversed journey the days count down from the far end, so day 1 has
  // entries kLastDay - 1 and kLastDay.
  const int stretch = GameManager::gm->isUlvoToTokyo ? PlayerManager::kLastDay - day : day - 1;
  return PlateauManager::pm->stations.at(size_t(PlateauManager::kInns.at(size_t(stretch + !isLeftInn))));
}

}  // namespace

Ref<StationClass> CameraNewControlsScript::StationOf(const Ref<SceneObject>& picked) {
  if (!picked || picked->tag != "Station") return nullptr;
  const Ref<StationClass> station = picked->TryGet<StationClass>();
  // The tagged object may be a part two levels below the station that holds the component.
  return station ? station : picked->Parent()->Parent()->Get<StationClass>();
}

bool CameraNewControlsScript::TakesStationTaps() const {
  const TurnRecord& turn = PlayerManager::pmscript->turn;
  // Once a human on this device has moved, his visit has to finish before another station can be
  // tapped.
  const bool isVisitingHere = turn.HasMoved() && turn.Mover()->IsLocalHuman();
  return IsBoardOpenToHuman() && !isScripted && !isOnCinematic && !cameraTravelling && !isVisitingHere;
}

// A second tap where the selecting one landed is a tap on the selected station, whatever now stands there.
Gesture CameraNewControlsScript::AimedAtSelection(const Gesture& gesture) const {
  // Works on a copy, so the caller's gesture keeps the object really hit. A tap at (110, 120)
  // after one at (100, 100) is about 22 pixels off and counts as the same spot; one at (115, 120)
  // is 25 off and does not.
  Gesture aimed = gesture;
  const bool isSameSpot =
      selectingTap_ && glm::distance(gesture.position, selectingTap_->position) <= kSecondTapReach;
  if (isSameSpot && !gesture.isOverInterface && selectingTap_->station->isSelected) {
    aimed.pickedObject = selectingTap_->station->Object();
  }
  return aimed;
}

void CameraNewControlsScript::On_SimpleTap(Gesture& tap) {
  const Gesture gesture = AimedAtSelection(tap);
  if (!gesture.pickedObject) return;
  const Ref<StationClass> station = StationOf(gesture.pickedObject);
  if (!station || !IsBoardOpenToHuman()) {
    PressOutsideCollider(gesture);
  } else if (!gesture.isOverInterface) {
    TapStation(station);
    // Recorded after TapStation, because ClearSelection inside it resets selectingTap_.
    if (station->isSelected) selectingTap_ = SelectingTap{station, gesture.position};
  }
  TapItem(gesture);
}

void CameraNewControlsScript::SimpleTapOnStationMap(const Ref<SceneObject>& button) {
  if (const Ref<StationClass> station = StationOfButton(button->Name())) TapStation(station);
}

void CameraNewControlsScript::PressOutsideCollider(const Gesture& gesture) {
  if (!gesture.pickedObject || gesture.pickedObject->tag == "Helpbox" || gesture.isOverInterface) return;
  GuideTapElsewhere(ClearSelection());
}

void CameraNewControlsScript::TapStation(const Ref<StationClass>& station) {
  if (!TakesStationTaps()) return;
  // Must be asked before ClearSelection, which takes isSelected away and would turn each second
  // tap into a new first one.
  if (station->isSelected) return ConfirmStation(station);

  const SceneObject& place = station->Object();
  Instantiate(station->touchParticlesEffect,
              place.TransformPoint(place.Get<SphereCollider>()->center) + kUp * 0.25f,
              taptapCloudsEffect->Rotation());
  if (!AwaitsFirstShop()) MoveCameraToStation(station);
  GuideFirstTap(*station);
  ClearSelection();

  const Ref<PlayerClass> player = UIManager::uim->currentPlayer;
  // Anyone at the board may look around, as the camera has moved by now; selecting needs the turn
  // and a station further on than the player's own.
  if (MayChoose(player) && station->id > player->stationActuelle->id) SelectStation(station);
}

// Only room decides whether the station is selected; the other restrictions warn, and the rules refuse.
void CameraNewControlsScript::SelectStation(const Ref<StationClass>& station) {
  const PlayerClass& player = *UIManager::uim->currentPlayer;
  const std::string_view restriction = Restriction(player, *station);
  // Set before GuideRefusal reads it. A full station stays unselected but still gets the cursor
  // and trail, so the player sees what was refused.
  station->isSelected = station->HasRoomFor(player);
  PlayAnswer(!restriction.empty());
  PointAt(station, !restriction.empty());
  if (UIManager::InTutorial()) {
    GuideRefusal(!station->isSelected);
  } else {
    ShowRestriction(restriction);
    if (station->helpbox) station->helpbox->SetActive(true);
  }
  station->SelectStation();
}

void CameraNewControlsScript::PointAt(const Ref<StationClass>& station, bool refused) {
  SceneObject& cursor = *ObjectsPoolScript::op->curseur;
  cursor.Get<CurseurDetectionScript>()->SetCurseur();
  cursor.Find<SpriteRenderer>("IconSprite")->picture = station->iconMap;
  cursor.Find("CloseSprite")->SetActive(refused);
  cursor.SetPosition(station->Object().Position());

  SceneObject& pawn = UIManager::uim->currentPlayer->Object();
  // The field holds one trail, so an earlier one must be gone by now; TapStation sees to that with
  // ClearSelection.
  dottedTrail = Instantiate(dottedTrail_Prefab, pawn.Position());
  dottedTrail->Get<PointilletsScript>()->startPlayer = pawn;
  dottedTrail->Get<PointilletsScript>()->stationPlayer = station->Object();
}

void CameraNewControlsScript::HideCursor() {
  ObjectsPoolScript::op->curseur->SetPosition(ObjectsPoolScript::kOutOfSight);
  // The field is emptied along with the object, since ClearSelection takes a null trail to mean
  // that nothing is shown.
  if (dottedTrail) std::exchange(dottedTrail, nullptr)->Destroy();
  ShowRestriction({});
}

// Returns whether anything was pointed at, which tells GuideTapElsewhere if the tap really dropped
// a choice. A refused station counts too, as it has a trail without being selected.
bool CameraNewControlsScript::ClearSelection() {
  selectingTap_.reset();
  if (!dottedTrail) return false;
  HideCursor();
  UnselectStations();
  return true;
}

void CameraNewControlsScript::ConfirmStation(const Ref<StationClass>& station) {
  // Taken before the request, because a wanderer's move passes the board on and currentPlayer may
  // then be someone else.
  const Ref<PlayerClass> player = UIManager::uim->currentPlayer;
  if (!MayChoose(player) || !GuideAllowsMove(*station)) return;
  // With the flag cleared, UnselectStations does not call DeselectStation for this station; after
  // a close-up, the zoom routine does that. If the request fails, the next tap selects the station
  // afresh.
  station->isSelected = false;
  if (!RequestMove(player, station)) return;

  if (!station->IsInn() && !player->isNeutre) {
    MoveCameraToBatiment(station->Object().Find("Batiment"));
    // Every other kind of station ends the turn through its close-up.
    if (station->type == Stations::Ferme || station->type == Stations::SourceChaude) {
      StartRoutine(ZoomCameraToBatimentCoroutine());
    }
  }
  GuideArrival(*station);
}

void CameraNewControlsScript::ConfirmWendlecottAnnexeChoice(const Ref<PlayerClass>& pclass,
                                                            const Ref<StationClass>& sclass) {
  if (!RequestMove(pclass, sclass) || pclass->isNeutre) return;
  // The move stands whatever the player owns; only the close-up depends on it. With 1 piece he
  // gets it at a hot spring but not at a farm.
  if ((sclass->type == Stations::Ferme && pclass->piece() >= 2) ||
      (sclass->type == Stations::SourceChaude && pclass->piece() >= 1)) {
    MoveCameraToBatiment(sclass->Object().Find("Annexe_Wendlecott"));
    StartRoutine(ZoomCameraToBatimentCoroutine());
  }
}

bool CameraNewControlsScript::RequestMove(const Ref<PlayerClass>& player, const Ref<StationClass>& station) {
  PlayerManager& players = *PlayerManager::pmscript;
  const bool isNeutral = player->isNeutre;
  // A refusal leaves before anything is cleared, so the cursor and trail stay on the board.
  if (!players.AllPlayersHaveCharacter() || !players.DeplacerJoueurSurStation(station)) return false;
  if (GameManager::gm->onlineGame) players.isNewTurn = true;
  if (isNeutral) ShowTwoPlayerHintOnce();
  // A wanderer's move hands the board over at once: a quick click of the next player at the same spot
  // selects his station, and is no double tap that would send him there unasked.
  Service<Input>().ForgetTap();
  PlateauManager::pm->SetOutlineColorBatiment();
  HideCursor();
  UnselectStations();
  return true;
}
