#pragma once

#include "Check/Robot/Eyes.h"
#include "Check/Robot/Purse.h"
#include "Check/Robot/Rooms.h"
#include "Check/Robot/TurnClock.h"
#include "Check/Sandbox.h"

// Watches one game, frame by frame, and throws a PlayFailure when it logs an error, stands still for two
// minutes, lets the turn clock end a turn that the soak did not give up, at a hand-over has lost a card,
// overfilled a station or miscounted a score or a purse, or shows on screen what the match does not hold.
class Referee {
 public:
  // Joins the game's stepper for as long as it lives.
  explicit Referee(Sandbox& game);
  ~Referee();
  Referee(const Referee&) = delete;
  Referee& operator=(const Referee&) = delete;

  // The checks of a hand-over, on this thread's match.
  static void Audit();
  // The game has had nothing to do until now.
  void Excuse();
  // Online, this device is cut off or catching up: what it shows of the others is not to be judged.
  void Distrust();
  // The soak itself lets the clock end this turn.
  void AllowTimeOut() { clock_.Allow(); }
  // The next match is this one, resumed from its saved game.
  void ExpectResumption() {
    purses_.CarryOver();
    rooms_.CarryOver();
  }

  double patience = 120;  // seconds of standstill

 private:
  void Watch();

  Sandbox& game_;
  Eyes eyes_;
  std::function<void()> stepper_;
  std::string scene_;
  int turn_ = 0;
  double movedOnAt_ = 0;
  Sightings sightings_;
  Purses purses_;
  Rooms rooms_;
  TurnClock clock_;
};
