#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Check/Robot/Hand.h"
#include "Check/Robot/Referee.h"
#include "Platform/Ui/Text.h"
#include "Support/MatchTest.h"

namespace {

using RefereeTest = MatchTest;

// Past a station's slots, where no stand point is left for him.
void Crowd(const Ref<PlayerClass>& player, const Ref<StationClass>& station) {
  player->stationActuelle->RetirerUnOccupant(player);
  station->occupants.push_back(player);
  player->stationActuelle = station;
  player->idStationOccupied = station->id;
}

std::string FailureOfAudit() {
  try {
    Referee::Audit();
  } catch (const PlayFailure& failure) {
    return failure.what();
  }
  return "";
}

TEST_F(RefereeTest, RecountsEachPurseAndNamesOneThatGainedWhatNoRuleGives) {
  Start();
  const Referee referee(*this);
  Run(0.1f);
  ASSERT_TRUE(Move(Player(1), StationNamed("Ferme")));
  Run(0.5f);
  EXPECT_EQ(FailureOfAudit(), "");

  const int coins = Player(1)->piece();
  Player(1)->SetPiece(coins + 1);
  Interface().RefreshPlayersInfos();  // shown as the bookkeeping shows it, so only the recount can tell
  Run(0.1f);
  EXPECT_NE(FailureOfAudit().find(fmt::format("Player 1 (Vadrel) has {} coins, not {}", coins + 1, coins)),
            std::string::npos);
}

// A one-slot panorama holds a second traveller only for one who used a Friendship amulet to get in.
TEST_F(RefereeTest, HoldsAStationToItsSlotsAndOneMoreForAFriendshipAmuletUsed) {
  Start({.expansion = true});
  const Referee referee(*this);
  const Ref<StationClass> view = StationNamed("Panorama Mer");
  Put(Player(2), view);
  Crowd(Player(3), view);
  Run(0.1f);
  EXPECT_EQ(
      FailureOfAudit(),
      fmt::format("Station {} (Panorama Mer) holds players 2, 3, but the rules let 1 stand there", view->id));

  Crowd(Player(3), Station(0));
  Give(Player(1), "Friendship");
  Run(0.1f);
  Interface().amuletSelected = "Friendship";
  Interface().UseAmulet();
  Run(0.1f);
  ASSERT_TRUE(Move(Player(1), view));
  Run(0.5f);
  EXPECT_EQ(FailureOfAudit(), "");

  // A second amulet finds the station over its count, not exactly full: it lets nobody else in.
  Give(Player(3), "Friendship");
  Run(0.1f);
  Game().amulets.push_back(Player(3)->collection.back());
  Player(3)->collection.pop_back();
  Run(0.1f);
  Crowd(Player(3), view);
  Run(0.1f);
  EXPECT_EQ(FailureOfAudit(),
            fmt::format("Station {} (Panorama Mer) holds players 2, 1, 3, but the rules let 2 stand there",
                        view->id));
}

// The interface is read in the frame after each change, not only at hand-overs; a view as it opens.
TEST_F(RefereeTest, ReadsThePortraitAfterEachChangeAndAViewAsItOpens) {
  Start();
  const Referee referee(*this);
  Run(0.1f);
  Player(1)->SetPiece(Player(1)->piece() + 1);
  EXPECT_THAT([&] { Run(0.1f); },
              testing::ThrowsMessage<PlayFailure>(testing::HasSubstr("Infos_Panel/Coin_Text\" shows")));

  Interface().RefreshPlayersInfos();
  Interface().OpenLeaderboardAchievement();
  Interface().achievements_Panel->Find<Text>("Background_Image/Top_Panel/Player1_Panel/Points/Text")->text =
      "99";
  EXPECT_THAT([&] { Run(0.1f); }, testing::ThrowsMessage<PlayFailure>(
                                      testing::HasSubstr("Player1_Panel/Points/Text\" shows \"99\"")));
}

}  // namespace
