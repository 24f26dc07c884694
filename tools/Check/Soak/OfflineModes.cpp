#include "Check/ReversedRoad.h"
#include "Check/Soak/OfflineMatch.h"
#include "Check/Soak/SoakModes.h"
#include "Platform/Storage/Prefs.h"

// The menu offers no match without a human, so this one is asked for as the menu would ask.
void SoakComputers(uint64_t seed) {
  OfflineMatch match(seed);
  const MatchPlan plan = match.PlanFor(0);
  Prefs::SetInt("nbIA", plan.computers);
  match.game.GetWorld().LoadScene("mainLocal");
  match.Finish();
}

void SoakSolo(uint64_t seed) {
  OfflineMatch match(seed);
  Prefs::SetInt("isFastAI", match.robot.Chance(0.5));
  match.Enter(match.PlanFor(1));
  match.Finish();
}

void SoakPassAndPlay(uint64_t seed) {
  OfflineMatch match(seed);
  match.Enter(match.PlanFor(match.robot.Between(2, 5)));
  match.Finish();
}

void SoakTwoHumans(uint64_t seed) {
  OfflineMatch match(seed);
  match.Enter({.humans = 2, .computers = 0});
  match.Finish();
}

namespace {

MatchPlan AnyPlan(OfflineMatch& match) {
  MatchPlan plan = match.PlanFor(match.robot.Chance(0.3) ? 1 : match.robot.Between(2, 5));
  if (plan.humans == 2 && match.robot.Chance(0.6)) plan.computers = 0;
  return plan;
}

}  // namespace

void SoakMonkey(uint64_t seed) {
  OfflineMatch match(seed);
  match.Enter(AnyPlan(match));
  match.robot.mischievous = true;
  match.Finish();
}

void SoakTutorial(uint64_t seed) {
  OfflineMatch match(seed);
  OpenMenu(match.game);
  EnterByButton(match.robot.hand, match.robot.Chance(0.5) ? "FirstGame_Button" : "Tutorial_Button");
  match.robot.mischievous = match.robot.Chance(0.3);
  match.Finish();
}

// Some are played on the reversed road, as games saved by an earlier version may be, and resume on it.
void SoakResume(uint64_t seed) {
  OfflineMatch match(seed);
  if (match.robot.Chance(0.5)) ReverseNextMatch(match.game.GetWorld());
  match.Enter(AnyPlan(match));
  for (int saves = 0; saves < 4 && match.SaveAndResumeLater();) ++saves;
  match.Finish();
}

void SoakExpansion(uint64_t seed) {
  constexpr int kFirstNewTraveller = 11;
  constexpr int kTolvering = 16;  // the only way to a first amulet
  OfflineMatch match(seed);
  MatchPlan plan = match.robot.Chance(0.5) ? match.PlanFor(1) : AnyPlan(match);
  plan.expansion = true;
  plan.traveller = match.robot.Chance(0.4) ? kTolvering : match.robot.Between(kFirstNewTraveller, kTolvering);
  match.Enter(plan);
  for (int saves = match.robot.Between(0, 2); saves > 0 && match.SaveAndResumeLater();) --saves;
  match.robot.mischievous = match.robot.Chance(0.4);
  match.Finish();
}
