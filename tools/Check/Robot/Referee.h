#pragma once

#include "Check/Robot/Eyes.h"
#include "Check/Sandbox.h"

// Watches one game, frame by frame, and throws a PlayFailure when it logs an error, stands still for two
// minutes, or at a hand-over has lost a card, overfilled a station or miscounted a score, or shows on screen
// what the match does not hold.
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

  double patience = 120;  // seconds of standstill

 private:
  void Watch();

  Sandbox& game_;
  Eyes eyes_;
  std::function<void()> stepper_;
  std::string scene_;
  int turn_ = 0;
  double movedOnAt_ = 0;
};
