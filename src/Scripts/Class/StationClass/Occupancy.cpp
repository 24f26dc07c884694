#include <ranges>

#include "Platform/Core/Log.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/Class/StationClass.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/TimerScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

// A station with no card left to show has no scene: the turn ends when the pawn gets there.
Routine EndEmptyVisit(Ref<PlayerClass> visitor) {
  TurnRecord& turn = PlayerManager::pmscript->turn;
  const int number = turn.Number();
  turn.BeginLeaving();
  co_await Until([visitor] { return !visitor || !visitor->isMoving; });
  if (!turn.IsCurrent(number)) co_return;

  if (GameManager::gm->onlineGame) TimerScript::tm->ResetTurnTimer();
  UIManager::uim->MaskActionPanel();
  GameManager::gm->Send("SendFinDeTourToPlayers", To::Others);
}

// The k-th to arrive takes slot k. A Friendship amulet shares the first slot, and a Vitality amulet frees it
// by letting the first of two leave first.
int SlotOfNewcomer(const StationClass& station) {
  const int rank = int(station.occupants.size());
  if (rank > station.emplacements) return 1;
  const auto earlier = station.occupants | std::views::take(rank - 1);
  return std::ranges::count(earlier, station.StandPoint(rank), &PlayerClass::targetToMove) > 0 ? 1 : rank;
}

}  // namespace

bool StationClass::HasRoomFor(const PlayerClass& player) const {
  return int(occupants.size()) < emplacements + (player.isFriendshipAmuletActivated ? 1 : 0);
}

bool StationClass::IsCompletedBy(const PlayerClass& player) const {
  if (type != Stations::Panorama) return false;
  const Landscape* landscape = FindLandscape(nom);
  return !landscape || landscape->IsCompletedBy(player);
}

bool StationClass::Admits(const PlayerClass& player) const {
  if (!HasRoomFor(player)) {
    Log::Warning("Il n'y a plus de place sur cette station.");
    return false;
  }
  if (!player.isIA && !player.isNeutre && IsCompletedBy(player)) {
    Log::Debug("Vous avez déjà compléter ce panorama!");
    return false;
  }
  return true;
}

Ref<SceneObject> StationClass::StandPoint(int slot) const {
  return Object().Find(fmt::format("Emplacement/Place{}/Place_Position", slot));
}

bool StationClass::AjouterUnOccupant(const Ref<PlayerClass>& player) {
  cardsAjouterOccupant.clear();
  if (!Admits(*player)) return false;

  const bool squeezesIn = IsFull();
  if (!annexeWendlecottChosen) DeplacerJoueur(player);
  if (squeezesIn) player->isFriendshipAmuletActivated = false;
  if (!annexeWendlecottChosen) Welcome(player);
  return true;
}

void StationClass::RetirerUnOccupant(const Ref<PlayerClass>& player) {
  const int count = int(occupants.size());
  if (count == 0) return;

  if (count <= emplacements) PaintSlot(count, false);
  MyExtensions::RemoveFirst(occupants, player);
  player->isLastArrived = false;
  if (IsInn() && occupants.empty()) PlayerManager::pmscript->allPlayersRelais = false;
  UIManager::uim->LeaveMedaillonOnMap(this, PlayerManager::pmscript->idJourney, player);
}

void StationClass::DeplacerJoueur(const Ref<PlayerClass>& player) {
  // His idStationOccupied still names the station he left: a holder who was passed while he waited keeps the
  // amulet, and moves first again until he moves from the lead. At an inn that still waits for others he can
  // go no further today, so the amulet ends there too: kept, it would name him mover with no move to make.
  const bool fromTheLead = PlayerManager::pmscript->WhoIsAheadOnTheRoad() == player;
  const bool waitsAtInn = IsInn() && int(occupants.size()) + 1 < emplacements;
  if (player->isVitalityAmuletActivated && (fromTheLead || waitsAtInn))
    UIManager::uim->VitalityAmuletAction(player);
  occupants.push_back(player);
  PlacerNouvelOccupant(player);
}

void StationClass::PlacerNouvelOccupant(const Ref<PlayerClass>& player) {
  PlayerManager& manager = *PlayerManager::pmscript;
  player->idPreviousStationOccupied = std::exchange(player->idStationOccupied, id);
  player->stationActuelle = this;

  player->targetFromMove = player->Object();
  player->targetToMove = StandPoint(SlotOfNewcomer(*this));
  player->SetNavMeshGoal(*player->targetToMove);
  player->isMoving = true;
  player->pathToWalk.push_back(player->targetToMove->Position());
  UIManager::uim->MoveMedaillonOnMap(this, manager.idJourney, player);

  for (const Ref<PlayerClass>& occupant : occupants) occupant->isLastArrived = occupant == player && IsFull();
  if (IsInn() && IsFull()) {
    manager.allPlayersRelais = true;
    ++manager.idJourney;
  }
  LaunchAnimPopStation();
}

void StationClass::Welcome(const Ref<PlayerClass>& player) {
  if (player->isNeutre) return WelcomeNeutralTraveller(player);
  if (type == Stations::Panorama) return WelcomeAtPanorama(player);
  if (player->IsLocalHuman()) WelcomeLocalHuman(player);
}

// Every peer paints the step by itself. Offline, a computer player's waits for his pawn.
void StationClass::WelcomeAtPanorama(const Ref<PlayerClass>& player) {
  if (player->isIA && !GameManager::gm->onlineGame) return;
  ExecuterActionStation(player);
  PlayerManager::pmscript->turn.MarkServed();
  if (!player->IsLocalHuman()) return;

  const Landscape& landscape = *FindLandscape(nom);
  StartRoutine(CameraNewControlsScript::ccs->LaunchCameraPanoramaTransition(landscape.name,
                                                                            landscape.LevelOf(*player)));
}

void StationClass::WelcomeNeutralTraveller(const Ref<PlayerClass>& player) {
  if (IsInn()) WelcomeLocalHuman(player);
  if (type == Stations::Temple) ExecuterActionStation(player);
}

void StationClass::WelcomeLocalHuman(const Ref<PlayerClass>& player) {
  CameraNewControlsScript& camera = *CameraNewControlsScript::ccs;
  if (type == Stations::Temple) {
    StartRoutine(camera.LaunchTempleTransition());
    return;
  }

  const bool hadEncounters = !GameManager::gm->rencontres.empty();
  const Cards& cards = cardsAjouterOccupant = ExecuterActionStation(player);
  if (type == Stations::Echoppe) {
    StartRoutine(cards.empty() ? EndEmptyVisit(player) : camera.LaunchEchoppeTransition(cards));
  } else if (type == Stations::Rencontre) {
    // Tamberlo draws nothing here: his panel leads on to the scene.
    if (!hadEncounters) StartRoutine(EndEmptyVisit(player));
    if (!cards.empty()) StartRoutine(camera.LaunchRencontreTransition(cards));
  } else if (IsInn()) {
    const Cards& table = GameManager::gm->savedRepas;
    if (table.empty()) {
      StartRoutine(EndEmptyVisit(player));
    } else {
      UIManager::uim->SetRelaisMenu(table);
    }
  } else if (GameManager::gm->onlineGame) {
    TimerScript::tm->ResetTurnTimer();
  }
}
