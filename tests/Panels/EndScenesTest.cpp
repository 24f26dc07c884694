/*
 * Ends matches by hand and follows the closing scenes: one for each winner of a bath award, then
 * the temple donors, then the podium with its scores and achievements. Cards, coins and offerings
 * are handed out before EndMatch, since the scenes are drawn from what the players hold at that
 * moment. A Continue button leads from one scene to the next, and a scene with nothing to show is
 * skipped. The last test goes straight to the podium and launches it repeatedly with chosen
 * totals.
 */
#include "Check/Robot/Hand.h"
#include "Platform/Net/GameServices.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Scripts/AchievementIds.h"
#include "Support/MatchTest.h"

namespace {

class EndScenesTest : public MatchTest {
 protected:
  // The flag has to be set before IfGameOver is called, as that call acts on a finished match. The
  // time run afterwards lets the first closing scene come up before a test looks at it.
  void EndMatch() {
    Game().isGameOver = true;
    Interface().IfGameOver();
    Run(2);
  }

  // A mesh that is missing is an ordinary answer here, so the lookup is the one that may come back
  // empty.
  static bool IsOnShow(const std::string& spot, int id) {
    return static_cast<bool>(TryFindObject(spot + "/Mesh_" + Player(id)->personnage->Name()));
  }

  static std::string Score(int place) {
    return FindObject(fmt::format("Score_{}/Cartouche_PV/Score_text", place))->Get<Text>()->text;
  }

  Hand hand{*this};
};

TEST_F(EndScenesTest, EachTiedWinnerHasASceneThenComeTheDonorsAndThePodium) {
  Start();
  // This is a copy, so dropping the last entry leaves the match's own list of players whole.
  // Players 1 and 2 remain as the tied bathers.
  Players bathers = Manager().players;
  bathers.pop_back();
  for (const Ref<PlayerClass>& bather : bathers) Give(bather, "Mossy Pool");
  Player(3)->offrandeTemple = 2;
  EndMatch();
  for (const Ref<PlayerClass>& bather : bathers) {
    // Each scene must show its own bather and nobody else: in the first one the lookup succeeds
    // for id 1 and fails for 2 and 3.
    for (int id : {1, 2, 3}) EXPECT_EQ(IsOnShow("SceneBather/Personnage_Mesh", id), id == bather->id);
    hand.Click("SceneBather/Canvas/Continue_Button");
  }
  EXPECT_TRUE(IsOnShow("SceneTempleDonation/Personnage1/Personnage_Mesh", 3));
  hand.Click("SceneTempleDonation/Canvas/Continue_Button");
  EXPECT_FALSE(Interface().sceneTempleDonation->IsActive());
  EXPECT_TRUE(IsOnShow("Travelers/Personnage_1", 3));
  EXPECT_FALSE(TryFindObject("Score_4"));

  // Player 3 stands first, so the button beside the first score must open his collection and not
  // that of seat 1.
  hand.Click("Score_1/Collection_Button");
  EXPECT_EQ(FindObject("Voyageur_Image/Text")->Get<Text>()->text, Player(3)->personnage->Name());
}

// Offerings 5, 5 and 3 rank 1, 1 and 2, with the medals of those ranks; one who offered nothing has none.
TEST_F(EndScenesTest, TiedDonorsShowOneRankAndOneWhoOfferedNothingShowsNone) {
  Start({.computers = 3});
  const std::array<int, 4> offerings{5, 3, 5, 0};
  for (int id = 1; id <= 4; ++id) Player(id)->offrandeTemple = offerings[id - 1];
  EndMatch();
  ASSERT_TRUE(RunUntil([] { return Interface().sceneTempleDonation->IsActiveInTree(); }, 60));
  // Rows follow the ranking and not the seats: player 2, with 3 coins, is found in row 3 behind
  // players 1 and 3.
  const auto board = [](int row) {
    return Interface().sceneTempleDonation->Find(fmt::format("Personnage{}/Canvas_TempleScore", row));
  };
  const std::pair<int, std::string> shown[] = {{1, "1"}, {2, "1"}, {3, "2"}};
  for (const auto& [row, rank] : shown) {
    EXPECT_EQ(board(row)->Find<Text>("Rank_Text")->text, rank) << "row " << row;
    EXPECT_TRUE(board(row)->Find("Rank_Medal")->IsActiveInTree()) << "row " << row;
  }
  EXPECT_EQ(board(2)->Find<Image>("Rank_Medal")->color, board(1)->Find<Image>("Rank_Medal")->color);
  EXPECT_NE(board(3)->Find<Image>("Rank_Medal")->color, board(1)->Find<Image>("Rank_Medal")->color);
  EXPECT_FALSE(board(4)->Find("Rank_Text")->IsActiveInTree());
  EXPECT_FALSE(board(4)->Find("Rank_Medal")->IsActiveInTree());
}

TEST_F(EndScenesTest, WithoutAwardsOrOfferingsThePodiumComesAtOnceAndStartsAnotherMatch) {
  Start();
  Give(Player(2), "Le Premier Panorama Mer");
  EndMatch();
  ASSERT_TRUE(Interface().sceneFinal->IsActive());
  hand.Click("Replay_Button");
  // The manager pointer is tested first because the predicate also runs while one match gives way
  // to the next. Asking for isGameOver to be false keeps the finished match from counting as the
  // new one.
  EXPECT_TRUE(RunUntil([] { return GameManager::gm && !Game().isGameOver && Game().gameLaunched; }, 20));
}

TEST_F(EndScenesTest, ThePodiumCountsCalligraphiesAndLegendarySouvenirs) {
  Start({.expansion = true});
  Player(1)->SetPiece(5);
  Give(Player(1), "Foresight");
  Give(Player(1), "Murasame");
  EndMatch();
  while (!Interface().sceneFinal->IsActive()) hand.Click("Canvas/Continue_Button");
  // They also make him the collector and the chatterbox.
  EXPECT_EQ(Score(1), std::to_string(2 * 5 + 8 + 3 + 3));
}

TEST_F(EndScenesTest, ThePodiumReportsTheWinnersPilgrimLevelAndOnlyAHumansFeats) {
  using namespace AchievementIds;
  Start();
  GameServices& services = Service<GameServices>();
  services.Activate(All());
  services.Authenticate([](bool) {});
  Step();
  const auto has = [&](const std::string& id) {
    return std::ranges::any_of(services.Achievements(),
                               [&](const Achievement& one) { return one.id == id && one.IsCompleted(); });
  };
  // Adds just the difference to the wanted total, so a player at 60 who should have 61 gets 1
  // point. He is then named sole winner, and launching the final scene is what reports his feats.
  const auto winWith = [&](int id, int points) {
    Manager().AddNonCollectionPoints(Player(id), points - Player(id)->pointDeVictoire());
    Manager().resultats = {Player(id)};
    Manager().LaunchSceneFinale();
    Run(0.2f);
  };

  Give(Player(2), "Le Premier Panorama Mer");
  // Each started ten above 60 earns a level: 61 and 70 both give 1, 100 gives 4 and 101 gives 5.
  // The rounds share one services object and go upwards, so none of them expects a tier to be
  // absent after a higher total has earned it.
  for (const auto& [points, level] : {std::pair{60, 0}, {61, 1}, {70, 1}, {100, 4}, {101, 5}}) {
    winWith(2, points);
    for (int tier = 1; tier <= kStars; ++tier) EXPECT_EQ(has(kPelerin.Tier(tier)), tier <= level) << points;
  }
  // Player 2 has won five times by now, and still none of these may be completed. Player 1's
  // single win below brings all three.
  EXPECT_FALSE(has(kBaroudeur.Tier(1)) || has(Of("udonfute")) || has(Of("artiste")));

  Give(Player(1), "Le Premier Panorama Riziere");
  winWith(1, 102);
  EXPECT_TRUE(has(kBaroudeur.Tier(1)) && has(Of("udonfute")) && has(Of("artiste")));
  EXPECT_FALSE(has(kAthlete.Tier(1)));
}

}  // namespace
