#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

void TakeOver(IAScript& computer, const PlayerClass& leaver) {
  if (leaver.personnage) computer.DeterminerProfils(leaver.personnage->Name());
  computer.DeterminerEconomieIA();
  computer.indiceCollectionAccessoire = leaver.ind_accessoire;
  computer.indiceCollectionNourriture = leaver.ind_nourriture;
  computer.indiceCollectionVetement = leaver.ind_vetement;
  computer.indiceCollectionCulture = leaver.ind_culture;
}

}  // namespace

void PlayerManager::ChangePlayerWithIA(int idplayer) {
  const Ref<PlayerClass> leaver = FindPlayerWithId(idplayer);
  if (!leaver || leaver->isIA) return;
  leaver->isIA = true;
  leaver->ShowThinkingIcon(false);
  TakeOver(*leaver->iaScript, *leaver);
  ++howManyIAPlayers;
  // He will never name himself now, and the row names computer players by their travellers.
  if (!GameManager::gm->gameLaunched) GameManager::gm->NameInWaitingRow(*leaver);

  if (!GameManager::gm->IsMasterClient() || turn.Mover() != leaver) return;
  if (turn.IsChoosing()) return leaver->iaScript->SeDeplacer();
  if (leaver->stationActuelle->type == StationClass::Stations::Temple) {
    OfferForLeaver(leaver);
    return FinishVisit(leaver);
  }
  ContinueComputerTurn();
}

// One coin for each player behind him, and at least one, unless he had made his offering.
void PlayerManager::OfferForLeaver(const Ref<PlayerClass>& leaver) {
  if (leaver->stationActuelle->type != StationClass::Stations::Temple || leaver->currentOffrandeTemple > 0)
    return;
  const int behind = int(std::ranges::count_if(players, [&](const Ref<PlayerClass>& other) {
    return other->idStationOccupied < leaver->idStationOccupied;
  }));
  for (int coin = 0; coin < std::max(behind, 1) && leaver->piece() > 0; ++coin) AddCoinsToTemple(leaver, 1);
}

void PlayerManager::ContinueComputerTurn() {
  const Ref<PlayerClass> mover = turn.Mover();
  if (!mover || !mover->isIA || !mover->IsPlayedHere()) return;

  if (turn.IsChoosing()) {
    mover->iaScript->SeDeplacer();
  } else if (turn.IsServed() || turn.IsLeaving()) {
    FinishVisit(mover);
  } else {
    // Whatever was drawn for the one who is gone goes back before the station serves the computer player,
    // now or on his arrival.
    GameManager::gm->ReturnLooseCards();
    if (!mover->isMoving) mover->BeginComputerVisit();
  }
}

// Ends a visit that another peer began.
void PlayerManager::FinishVisit(const Ref<PlayerClass>& visitor) {
  turn.BeginLeaving();
  GameManager::gm->ReturnLooseCards();
  if (visitor->stationActuelle->IsInn()) visitor->iaScript->CloseDayAtInn();
  visitor->iaScript->FinDuTourIA();
}
