#pragma once

#include "Check/Sandbox.h"

// Watches one game, frame by frame, and throws a PlayFailure when it logs an error, stands still for two
// minutes, or at a hand-over has lost a card, overfilled a station or miscounted a score.
class Referee {
 public:
  explicit Referee(const Sandbox& game) : game_(game) {}

  // After each frame.
  void Watch();

  // The checks of a hand-over, on this thread's match.
  static void Audit();

 private:
  const Sandbox& game_;
  std::string scene_;
  int turn_ = 0;
  double movedOnAt_ = 0;
};
