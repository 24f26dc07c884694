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
  const bool ranOut =
      std::exchange(wasArmed_, armed) && !armed && clock->minutes <= 0 && clock->secondes <= 0;
  const TurnRecord& turn = match->turn;
  if (armed && turn.IsOpen()) {
    armedIn_ = {turn.Number(), turn.Mover()->IsLocalHuman() ? turn.Mover()->id : 0, turn.IsChoosing()};
  }
  if (!ranOut || armedIn_.player == 0) return;
  if (armedIn_.turn == allowedTurn_) return Tally("the clock ran out as the soak chose");
  const Ref<PlayerClass> player = match->FindPlayerWithId(armedIn_.player);
  throw PlayFailure(fmt::format("The turn clock ran out on player {} ({}) {} of turn {}", armedIn_.player,
                                player && player->personnage ? NameOf(player->personnage->nom) : "gone",
                                armedIn_.isChoosing ? "before he moved" : "in his visit", armedIn_.turn));
}

void TurnClock::Allow() {
  const PlayerManager* match = PlayerManager::pmscript.Pointer();
  if (match && match->turn.IsOpen()) allowedTurn_ = match->turn.Number();
}
