/*
 * Notices the frame in which the online turn clock runs out and fails the match unless Allow was
 * called for that turn. Observe remembers the mover and his situation while the clock is armed,
 * and uses that memory once it stops. It has to run every frame to catch the change.
 */
#include "Check/Robot/TurnClock.h"

#include <fmt/format.h>

#include "Check/Robot/Hand.h"
#include "Check/Sandbox.h"
#include "Check/Soak/SoakModes.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/TimerScript.h"

void TurnClock::Observe() {
  const TimerScript* clock = TimerScript::tm.Pointer();
  const PlayerManager* match = PlayerManager::pmscript.Pointer();
  if (!clock || !match || !GameManager::gm || !GameManager::gm->onlineGame) {
    wasArmed_ = false;
    return;
  }
  const bool armed = clock->startTurnTimer;
  // Both the stop and an empty clock are needed: a clock that stops with 12 seconds left was ended
  // by play. The exchange comes first so that wasArmed_ is updated in every case.
  const bool ranOut =
      std::exchange(wasArmed_, armed) && !armed && clock->minutes <= 0 && clock->secondes <= 0;
  const TurnRecord& turn = match->turn;
  if (armed && turn.IsOpen()) {
    const PlayerClass& mover = *turn.Mover();
    // Player 0 marks a mover who is not a local human; his timeouts are ignored below.
    armedIn_ = {turn.Number(), mover.IsLocalHuman() ? mover.id : 0, turn.IsChoosing(),
                mover.idStationOccupied};
  }
  if (!ranOut || armedIn_.player == 0) return;
  if (armedIn_.turn == allowedTurn_) return Tally("the clock ran out as the soak chose");
  const Ref<PlayerClass> player = match->FindPlayerWithId(armedIn_.player);
  const std::string when =
      armedIn_.isChoosing ? "before he moved" : fmt::format("in his visit to station {}", armedIn_.station);
  throw PlayFailure(fmt::format("The turn clock ran out on player {} ({}) {} in turn {}", armedIn_.player,
                                player && player->personnage ? NameOf(player->personnage->nom) : "gone", when,
                                armedIn_.turn));
}

void TurnClock::Allow() {
  const PlayerManager* match = PlayerManager::pmscript.Pointer();
  if (match && match->turn.IsOpen()) allowedTurn_ = match->turn.Number();
}
