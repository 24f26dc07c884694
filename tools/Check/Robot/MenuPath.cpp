/*
 * Goes from a freshly loaded menu to the running match scene by clicking the menu's controls in
 * the order of its choices, with the start button last.
 */
#include "Check/Robot/MenuPath.h"

#include <fmt/format.h>

void OpenMenu(Sandbox& game) {
  game.GetWorld().LoadScene("menu");
  game.Run(0.5f);
}

void EnterByButton(Hand& hand, std::string_view button) {
  hand.Click(button);
  hand.Await("the match scene", [] { return World::Current().SceneName() == "mainLocal"; });
}

void EnterMatch(Hand& hand, const MatchPlan& plan) {
  const bool solo = plan.humans == 1;
  hand.Click(solo ? "Solo_Button" : "PassAndPlay_Button");
  // A click flips the toggle, so this counts on its being off beforehand.
  if (plan.expansion) hand.Click("Expansion_Toggle");
  if (solo) {
    // Traveller 3 gives "Portrait_Panel/Panel/3".
    hand.Click(plan.traveller == 0 ? "Random_Toggle"
                                   : fmt::format("Portrait_Panel/Panel/{}", plan.traveller));
  } else {
    hand.Click(fmt::format("HowManyPlayers_Text/IA{}_Button", plan.humans));
  }
  hand.Click(fmt::format("HowManyComputers_Text/IA{}_Button", plan.computers));
  EnterByButton(hand, "Start_Button");
}
