#pragma once

#include "Check/Robot/MenuPath.h"
#include "Check/Robot/Referee.h"
#include "Check/Robot/Robot.h"

// One device with the robot at it and the referee watching, from the menu to the podium.
struct OfflineMatch {
  explicit OfflineMatch(uint64_t seed) : game(seed), referee(game), robot(game, seed) {}

  // A plan for that many humans, with the rest left to chance.
  MatchPlan PlanFor(int humans);
  void Enter(const MatchPlan& plan);
  // Plays on for some turns, saves, quits, starts again and continues. False when the match ended first.
  bool SaveAndResumeLater();
  // Plays to the podium, audits it, and leaves it by one of its buttons.
  void Finish();

  Sandbox game;
  Referee referee;
  Robot robot;
};
