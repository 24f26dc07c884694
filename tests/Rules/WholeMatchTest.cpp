/*
 * Plays complete matches between computer players, in three setups that vary the number of
 * players, the direction and the expansion, and checks where everyone ends up.
 */
#include "Check/Robot/Referee.h"
#include "Platform/Storage/Prefs.h"
#include "Support/MatchTest.h"

namespace {

class WholeMatchTest : public MatchTest, public ::testing::WithParamInterface<MatchSetup> {};

TEST_P(WholeMatchTest, ComputerPlayersWalkFromTheFirstInnToTheLast) {
  Prefs::SetInt("isFastAI", 1);
  Start(GetParam());
  const Referee referee(*this);
  ASSERT_TRUE(RunUntil([] { return !Manager().resultats.empty(); }, 1200));

  // One past the last day: the counter moves on once more when the final inn is full.
  EXPECT_EQ(Manager().idJourney, 5);
  EXPECT_EQ(int(Manager().resultats.size()), GetParam().computers);
  for (const Ref<PlayerClass>& player : Manager().players) {
    EXPECT_EQ(player->idStationOccupied, 54);
    EXPECT_NEAR(player->Object().Position().x, GetParam().reversed ? 0 : 366.77, 3);
    EXPECT_GT(player->pointDeVictoire(), 20);
  }
}

// The test names come from the number of computers, as in Of3, and must be unique, so a further
// setup needs a different number or another naming rule.
INSTANTIATE_TEST_SUITE_P(, WholeMatchTest,
                         ::testing::Values(MatchSetup{.humans = 0, .computers = 3},
                                           MatchSetup{.humans = 0, .computers = 4, .reversed = true},
                                           MatchSetup{.humans = 0, .computers = 5, .expansion = true}),
                         [](const auto& info) { return fmt::format("Of{}", info.param.computers); });

}  // namespace
