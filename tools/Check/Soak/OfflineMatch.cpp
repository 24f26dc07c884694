/*
 * Takes one local match from the menu to the podium and throws PlayFailure when what the game
 * shows or keeps is wrong. The robot makes the random choices and the clicks, while the checks
 * read the game's own singletons. A match must be under way before SaveAndResumeLater or Finish is
 * called, and SaveAndResumeLater may be repeated until it returns false.
 */
#include "Check/Soak/OfflineMatch.h"

#include <fmt/format.h>

#include <algorithm>

#include "Check/Robot/MatchState.h"
#include "Check/Soak/SoakModes.h"
#include "Platform/Ui/Text.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_SaveState/SaveManager.h"

namespace {

constexpr int kBaseTravellers = 10;

bool IsBonusSouvenir(const Ref<CardClass>& card) {
  return GameManager::HasExpansion() &&
         MyExtensions::Contains(std::vector<std::string>{"Emaki", "Shodo", "Kestravel", "Murasame"},
                                card->nom);
}

void AuditPodium() {
  Referee::Audit();
  const Players& ranking = PlayerManager::pmscript->resultats;
  const auto points = [](const Ref<PlayerClass>& player) { return player->pointDeVictoire(); };
  // Ties pass, since equal points are not out of order under greater; an empty ranking fails.
  if (ranking.empty() || !std::ranges::is_sorted(ranking, std::greater(), points)) {
    throw PlayFailure("The podium is not in order of points");
  }
  if (SaveManager::sm->CheckIfSaveExists()) throw PlayFailure("The saved game outlived the podium");
  for (size_t k = 0; k < ranking.size(); ++k) {
    const PlayerClass& player = *ranking[k];
    // The ranking counts from 0 and the score objects from 1, so the winner's points are in
    // Score_1.
    const std::string& shown =
        UIManager::uim->sceneFinal->Find<Text>(fmt::format("Score_{}/Cartouche_PV/Score_text", k + 1))->text;
    if (shown != std::to_string(points(ranking[k]))) {
      throw PlayFailure(fmt::format("The podium shows {} for {} points", shown, points(ranking[k])));
    }
    Tally(fmt::format("{} as a {}", NameOf(player.personnage->nom), player.isIA ? "computer" : "human"));
    if (player.pointsDeVictoireCalligraphies != 0) Tally("podium score with a calligraphy bonus");
    if (std::ranges::any_of(player.collection, IsBonusSouvenir)) Tally("podium score with a legendary bonus");
  }
  // Integer division groups winners by tens: 87 points are tallied under 80+.
  Tally(fmt::format("winner with {:3}+ points", points(ranking.front()) / 10 * 10));
}

}  // namespace

MatchPlan OfflineMatch::PlanFor(int humans) {
  // Enough computers to reach the minimum, or none when the humans alone do. More humans than
  // kMaxTravellers would turn the range round.
  const int fewest = std::max(PlayerManager::kMinTravellers - humans, 0);
  return {.humans = humans,
          .computers = robot.Between(fewest, PlayerManager::kMaxTravellers - humans),
          .traveller = robot.Between(0, kBaseTravellers)};
}

void OfflineMatch::Enter(const MatchPlan& plan) {
  OpenMenu(game);
  EnterMatch(robot.hand, plan);
}

bool OfflineMatch::SaveAndResumeLater() {
  const int turn = PlayerManager::pmscript->turn.Number() + robot.Between(0, 40);
  robot.PlayUntil([&] {
    // The click comes last in the condition, so it is tried only once the turn is reached and a
    // move is allowed; one that fails leaves the robot playing.
    return Robot::IsOnPodium() || (PlayerManager::pmscript->turn.Number() >= turn && Robot::MayMove() &&
                                   robot.hand.TryClick(UIManager::uim->SaveGameButton));
  });
  if (Robot::IsOnPodium()) return false;
  const MatchState saved = DescribeWholeMatch();
  referee.ExpectResumption();
  game.Relaunch();
  OpenMenu(game);
  EnterByButton(robot.hand, "Continue_Button");
  robot.hand.Await("the resumed turn", Robot::MayMove);
  RequireSame(saved, DescribeWholeMatch(), "After resuming");
  Tally(fmt::format("resumed on day {}", PlayerManager::pmscript->idJourney));
  return true;
}

void OfflineMatch::Finish() {
  robot.PlayToPodium();
  AuditPodium();
  robot.mischievous = false;
  // Held because pmscript may already point to the next match's manager while the wait below looks
  // for the end of this one.
  const Ref<PlayerManager> finished = PlayerManager::pmscript;
  // Counted now, as this manager is gone by the time the replay is compared.
  const size_t travellers = finished->players.size();
  const bool again = robot.Chance(0.2);
  const Ref<SceneObject> podium = UIManager::uim->sceneFinal;
  const auto named = [&](const Ref<SceneObject>& button) {
    return button->Name() == (again ? "Replay_Button" : "Menu_Button") && robot.hand.TryClick(button);
  };
  robot.PlayUntil([&] { return std::ranges::any_of(Hand::ButtonsInReach(podium), named); });
  robot.hand.Await("the podium to close", [&] { return !finished; });
  if (!again) return;
  robot.PlayUntil([] { return !PlayerManager::pmscript || PlayerManager::pmscript->turn.Number() > 2; });
  if (!PlayerManager::pmscript || PlayerManager::pmscript->players.size() != travellers) {
    throw PlayFailure("Playing again did not seat the same company");
  }
}
