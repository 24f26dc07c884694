#include "Platform/Core/Log.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

using Traveller = CharacterClass::CharacterName;

bool PlayerManager::IsLegalMove(const PlayerClass& player, const StationClass& station) const {
  if (station.id <= player.idStationOccupied || !station.HasRoomFor(player)) {
    Log::Warning("Vous êtes déjà sur cette station. Vous devez avancer.");
    return false;
  }
  if (station.TakesCoins() && player.piece() < 1 && !player.isNeutre) {
    Log::Debug("Vous n'avez pas assez de pièce pour vous déplacer {}.",
               station.type == StationClass::Stations::Temple ? "au Temple" : "à l'Echoppe");
    return false;
  }
  return true;
}

bool PlayerManager::IsEndInnFull() const {
  return endRelais->IsFull();
}

bool PlayerManager::DeplacerJoueurSurStation(const Ref<StationClass>& g) {
  if (!turn.IsChoosing() || !g) return false;
  const Ref<PlayerClass> mover = NameMover();
  return (mover->isIA || IsLegalMove(*mover, *g)) && MovePlayer(mover, g);
}

// The arguments may be references into the turn record, which a neutral traveller's move rewrites.
bool PlayerManager::MovePlayer(Ref<PlayerClass> first, Ref<StationClass> station) {
  if (!Step(first, station)) return false;

  if (station->IsInn()) {
    UsePowerAtInn(first, station);
    RecordInnArrival(first, *station);
    if (!first->isIA && IsEndInnFull()) GameManager::gm->isGameOver = true;
  } else if (station->type == StationClass::Stations::Temple) {
    if (!first->isIA && first->Is(Traveller::Corvesti)) CharacterClass::PouvoirCallMethod(first);
  } else if (first->isNeutre) {
    UIManager::uim->MaskActionPanel();
  }
  return true;
}

bool PlayerManager::DeplacerJoueurSurStation_Online(int g_station) {
  const Ref<StationClass> station = PlateauManager::pm->FindStationByID(g_station);
  if (!turn.IsChoosing() || !station) return false;
  const Ref<PlayerClass> mover = NameMover();
  if (!Step(mover, station)) return false;

  RecordInnArrival(mover, *station);
  isNewTurn = true;
  return true;
}

bool PlayerManager::Step(const Ref<PlayerClass>& mover, const Ref<StationClass>& station) {
  if (!turn.MayMove(mover) || !station->Admits(*mover)) return false;
  turn.MarkMoved();
  // Before the station's effect sends its own messages: the others take those only from one who has moved.
  if (mover->IsLocalHuman()) Send("DeplacerJoueurSurStation_Online", To::Others, station->id);
  mover->currentOffrandeTemple = 0;
  if (mover->stationActuelle) mover->stationActuelle->RetirerUnOccupant(mover);
  return station->AjouterUnOccupant(mover);
}

void PlayerManager::RecordInnArrival(const Ref<PlayerClass>& player, const StationClass& inn) {
  player->ordreRelais = inn.emplacements - int(inn.occupants.size()) + 1;
  if (inn.occupants.size() == players.size()) RefreshOrder();
}

void PlayerManager::UsePowerAtInn(const Ref<PlayerClass>& player, const Ref<StationClass>& inn) {
  if (!player->IsPlayedHere()) return;
  const bool isOnTheWay = inn != startRelais && inn != endRelais;
  if (player->isIA) {
    if (isOnTheWay) player->iaScript->UseInnPower();
    return;
  }
  const bool hasWaysidePower = player->Is(Traveller::Pellardin) || player->Is(Traveller::Ostrane);
  // Vadrel's discount and Quillon's free meal are for a guest who can still eat here: at an inn whose
  // table is empty their panels would offer what the inn no longer serves, so they stay closed.
  const bool hasMealPower = player->Is(Traveller::Vadrel) || player->Is(Traveller::Quillon);
  if ((hasWaysidePower && isOnTheWay) || (hasMealPower && !GameManager::gm->savedRepas.empty())) {
    CharacterClass::PouvoirCallMethod(player);
  }
}
