/*
 * Passes the turn from one player to the next across the network. A finished turn is noted
 * locally, but only the master advances the table and announces the new number and mover; the
 * other clients copy them in AnnounceTurn. Both sides then note who is away and refresh the
 * display, so master and clients go through the same steps for each turn.
 */
#include <algorithm>

#include "Platform/Net/RoomClient.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/TimerScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

PlayerManager& Table() {
  return *PlayerManager::pmscript;
}

}  // namespace

// The ended turn is remembered by its number, so nothing has to be reset when the next one begins.
bool GameManager::HasTurnEnded() const {
  return Table().turn.IsCurrent(endedTurn_);
}

void GameManager::SendFinDeTourToPlayers() {
  if (!Table().turn.HasMoved() || OnlineStage() != Stage::Playing) return;
  endedTurn_ = Table().turn.Number();
  Table().turn.BeginLeaving();
  if (IsMasterClient()) HandOverAsMaster();
}

void GameManager::HandOverAsMaster() {
  if (Table().IsEndInnFull()) {
    ReturnUnsoldMeals();
    Send("SendGameOverToOthers", To::All);
    return UIManager::uim->IfGameOver();
  }
  // Everything below reads the new number and mover, so the turn has to advance first; if it does
  // not, nothing is announced.
  if (!Table().AdvanceTurn()) return;
  NoteWhoMissesTheTurn();
  const Ref<PlayerClass> mover = Table().turn.Mover();
  Send("AnnounceTurn", To::Others, Table().turn.Number(), mover->id);
  ShowNewTurn();
  Send("SendSetTimer", To::All);
  Send("RefreshFirstPlayerForAll", To::Others);
  Table().Send("ShowTurnToFirstPlayer", To::All, mover->id);
  // The computer player starts last, once the others have been sent the turn it is about to play.
  if (mover->isIA) mover->iaScript->SeDeplacer();
}

void GameManager::AnnounceTurn(int number, int mover) {
  Table().turn.Set(number, Table().FindPlayerWithId(mover));
  NoteWhoMissesTheTurn();
  ShowNewTurn();
}

// The announcement reaches the others in the order the service relays it, so whoever is away here when it
// is told or heard has not heard it.
void GameManager::NoteWhoMissesTheTurn() {
  // The list is emptied before it is filled, so noting the same turn twice replaces the entry and
  // does not double it.
  std::vector<int>& away = missedTurns_[Table().turn.Number()];
  away.clear();
  for (const RoomPlayer& player : Service<RoomClient>().Players()) {
    if (player.away) away.push_back(player.id);
  }
}

bool GameManager::HasMissedTurn(int player, int number) const {
  const auto found = missedTurns_.find(number);
  return found != missedTurns_.end() && std::ranges::find(found->second, player) != found->second.end();
}

void GameManager::ShowNewTurn() {
  TimerScript::tm->ResetTurnTimer();
  UIManager::uim->ShowAnnouncedTurn();
}

void GameManager::RefreshFirstPlayerForAll() {
  Table().IndicateWhoIsFirst(Table().NameMover(), false);
}

void GameManager::SendSetTimer() {
  if (isGameOver || TimerScript::tm->startTurnTimer) return;
  // The message reaches all clients, but only the one whose own human is to move starts a
  // countdown.
  if (Table().turn.Mover()->IsLocalHuman()) TimerScript::tm->SetTurnTimer(minuteTimer, secondeTimer);
}

void GameManager::SendFinDeTourIAonRelais() {
  if (isGameOver) return;
  PlateauManager::pm->SetStationsJourney();
  CameraNewControlsScript::ccs->MoveToPathJourney(Table().idJourney);
}

void GameManager::SendFinDuGameToPlayers() {
  isGameOver = true;
  UIManager::uim->RunFinalScoring();
}
