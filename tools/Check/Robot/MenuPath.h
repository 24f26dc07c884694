#pragma once

#include "Check/Robot/Hand.h"

// An offline match as a player would ask the menu for it.
struct MatchPlan {
  int humans = 1;
  int computers = 2;
  int traveller = 0;  // a lone human's portrait, from 1; 0 lets the match offer him two
  bool expansion = false;
};

void OpenMenu(Sandbox& game);

// From the menu's first page, by its controls; these return once the match scene runs.
void EnterMatch(Hand& hand, const MatchPlan& plan);
void EnterByButton(Hand& hand, std::string_view button);
