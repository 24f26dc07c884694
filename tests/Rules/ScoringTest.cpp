/*
 * Checks how collections, temple offerings and end-of-match bonuses turn into points and rankings.
 * A test starts a match, writes the players' state directly, calls a scoring step on the manager
 * and reads the totals. The collection part of a score is recounted when a hand is laid out
 * through the fixture, while the other part is written by hand, so a test that reuses one match
 * has to reset what the previous round left behind.
 */
#include "Platform/Storage/Prefs.h"
#include "Support/MatchTest.h"

namespace {

using ::testing::ElementsAre;
using Names = std::vector<std::string>;

class ScoringTest : public MatchTest {
 protected:
  // Replaces the whole collection and recounts it, so repeated calls do not pile up. Panorama
  // levels set beforehand still count, which lets a test prepare those first and add a hand
  // afterwards.
  static Ref<PlayerClass> Holding(const Names& names, int id = 1) {
    const Ref<PlayerClass> player = Player(id);
    player->collection.clear();
    for (const std::string& name : names) player->collection.push_back(Card(name));
    Manager().UpdateCollectionPoints(player);
    return player;
  }

  static std::vector<int> Ids(const Players& players) {
    std::vector<int> ids;
    for (const Ref<PlayerClass>& player : players) ids.push_back(player->id);
    return ids;
  }
};

TEST_F(ScoringTest, SouvenirsScoreInSetsOfDifferentFamilies) {
  // Different families in one set pay 1, 3, 5 and 7, and a card that repeats a family starts
  // another set at 1. Tea Caddy, Honey Jar, Straw Hat and Fox Mask give 1 + 3 + 5 and a spare 1,
  // hence 10. Moon Mirror carries a full set of 16 on by 9 to 25.
  const std::pair<Names, int> cases[] = {
      {{}, 0},
      {{"Tea Caddy", "Honey Jar", "Plum Wine"}, 3},
      {{"Tea Caddy", "Honey Jar", "Straw Hat", "Fox Mask"}, 10},
      {{"Tea Caddy", "Straw Hat", "Wind Bell", "Fox Mask"}, 16},
      {{"Tea Caddy", "Straw Hat", "Wind Bell", "Fox Mask", "Moon Mirror"}, 25},
      {{"Tea Caddy", "Straw Hat", "Wind Bell", "Emaki"}, 9 + 3},
      {{"Kestravel", "Murasame"}, 16},
  };
  Start({.expansion = true});
  for (const auto& [names, points] : cases)
    EXPECT_EQ(Holding(names)->pointDeVictoire(), points) << names.size();

  Prefs::SetInt("PlayWithWendlecott", 0);
  // With the setting at 0, Emaki and Murasame pay nothing and the 1 point of Tea Caddy is left.
  EXPECT_EQ(Holding({"Tea Caddy", "Emaki", "Murasame"})->pointDeVictoire(), 1);

  Holding({});
  Give(Player(1), "Tea Bowl");
  Give(Player(1), "Straw Hat");
  const Ref<CardClass> second = Give(Player(1), "Ink Stone");
  // Of the three cards given, the last is the one that falls into a second set, so set number 2
  // holds it alone.
  EXPECT_EQ(PlayerManager::FindASouvenirSet(Player(1), 2), Cards{second});
}

TEST_F(ScoringTest, WholePanoramasAndACherryTree) {
  Start({.expansion = true});
  Player(1)->niveauPanoramaRiziere = 3;
  Player(1)->niveauPanoramaMontagne = 4;
  Player(1)->niveauPanoramaMer = 5;
  // A panorama pays the sum of its steps: 1 + 2 + 3 = 6 for three, 10 for four and 15 for five,
  // together 31.
  EXPECT_EQ(Holding({})->pointDeVictoire(), 31);
  Card("Mossy Pool")->panorama = CardClass::Panorama::Cerisier;
  EXPECT_EQ(Holding({"Mossy Pool"})->pointDeVictoire(), 33);
}

TEST_F(ScoringTest, CalligraphiesPayAtTheEnd) {
  Start({.expansion = true});
  const Ref<PlayerClass> player =
      Holding({"Hot Pot", "Tea Bowl", "Emaki", "Perfection", "Fasting", "Le Plus de Sources"});
  player->SetPiece(4);
  player->ordre = 2;
  player->niveauPanoramaRiziere = 3;
  const std::map<std::string, int> bonuses{{"Foresight", 8}, {"Contemplation", 3}, {"Nostalgia", 3},
                                           {"Patience", 4},  {"Perfection", 4},    {"Fasting", 9},
                                           {"Doodle", 0}};
  // Each call has to replace the bonus of the one before. The map runs in name order, so Doodle
  // follows Contemplation and would read 3 instead of 0 if bonuses added up.
  for (const auto& [name, bonus] : bonuses) {
    Manager().CalligraphyBonusPoints(player, name);
    EXPECT_EQ(player->pointsDeVictoireCalligraphies, bonus) << name;
  }

  player->pointDeVictoireNonCollection = 0;
  Manager().ResultatCalligraphies();
  // Of the names tried above, the hand holds just Perfection and Fasting, so the final count adds
  // those two bonuses.
  EXPECT_EQ(player->pointDeVictoireNonCollection, 4 + 9);
}

TEST_F(ScoringTest, TiedDonorsShareARankWithoutUsingUpTheNext) {
  using Row = std::array<int, 5>;
  // Ranks pay 10, 7, 4, 2 and 0, and an offering of 0 pays nothing. In the second row 8 takes 10
  // points and both fives take 7; in the first, two leaders at 10 still leave 7 for the next
  // donor.
  const std::pair<Row, Row> cases[] = {{{5, 5, 3, 0, 0}, {10, 10, 7, 0, 0}},
                                       {{5, 8, 0, 5, 0}, {7, 10, 0, 7, 0}},
                                       {{1, 2, 3, 4, 5}, {0, 2, 4, 7, 10}},
                                       {{3, 3, 0, 3, 0}, {10, 10, 0, 10, 0}}};
  Start({.computers = 4});
  for (const auto& [offerings, points] : cases) {
    for (int id = 1; id <= 5; ++id) {
      Player(id)->offrandeTemple = offerings[id - 1];
      // One match serves all the rows, so the points of the previous row must go before the next
      // is paid.
      Player(id)->pointDeVictoireNonCollection = 0;
    }
    Manager().ResultatTemple();
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(Player(id)->pointDeVictoire(), points[id - 1]) << id;
  }
}

TEST_F(ScoringTest, AchievementsGoToEveryLeaderAndBreakTies) {
  Start({.humans = 3, .computers = 0});
  Holding({"Rice Balls", "Miso Broth", "Cedar Bath"}, 1);
  Holding({"Hot Pot", "Mossy Pool"}, 2);
  Manager().DistributionDesAccomplissements();
  // One spring card each is a tie, and a tie gives the achievement to both.
  EXPECT_TRUE(Player(1)->Holds("Le Plus de Sources") && Player(2)->Holds("Le Plus de Sources"));
  EXPECT_TRUE(Player(2)->Holds("Le Plus de valeur Repas"));
  EXPECT_EQ(PlayerManager::HowManyAchievements(Player(1)), 1);
  EXPECT_EQ(PlayerManager::HowManyAchievements(Player(3)), 0);

  // Brings everybody to a total of 50, so that achievements alone decide the ranking: player 2 has
  // two, player 1 has one and player 3 none.
  for (const Ref<PlayerClass>& player : Manager().players)
    player->pointDeVictoireNonCollection = 50 - player->pointDeVictoireCollection;
  Manager().CalculateResultats();
  // The second call shows that the ranking is rebuilt, not appended to.
  Manager().CalculateResultats();
  EXPECT_THAT(Ids(Manager().resultats), ElementsAre(2, 1, 3));
}

TEST_F(ScoringTest, TheNeutralTravellerIsRankedAtTheTempleOnly) {
  Start({.humans = 2, .computers = 0});
  Player(3)->offrandeTemple = 2;
  Player(2)->offrandeTemple = 1;
  Manager().ResultatTemple();
  Manager().CalculateResultats();
  // The neutral traveller's two coins take the first rank, so player 2 gets the 7 points of the
  // second.
  EXPECT_EQ(Player(2)->pointsTempleAtEOG, 7);
  EXPECT_THAT(Ids(Manager().ClassementTemple()), ElementsAre(3, 2, 1));
  EXPECT_THAT(Ids(Manager().resultats), ElementsAre(2, 1));

  // Tries both holders, so that the seating order cannot pass for the ranking. The other player is
  // 3 - holder, and his hand is emptied first because the previous lap may have given him the
  // card.
  for (const int holder : {1, 2}) {
    Holding({}, 3 - holder);
    Holding({"Le Premier Panorama Riziere"}, holder);
    EXPECT_THAT(Ids(Manager().ClassementRiziere()), ElementsAre(holder, 3 - holder));
  }
}

TEST_F(ScoringTest, MatchesAgainstTheComputerAddUpToARunningTotal) {
  const auto finish = [this](const MatchSetup& setup, int points) {
    Start(setup);
    Player(1)->pointDeVictoireNonCollection = points;
    Manager().ClassementFinal();
  };
  finish({.humans = 3, .computers = 0}, 10);
  EXPECT_FALSE(Prefs::Has("ScoreOffline"));
  finish({}, 40);
  EXPECT_FALSE(Prefs::Has("ScoreCurrentGame"));
  finish({}, 25);
  // The first match left 40 in the total without writing a score for the current game; the second
  // makes it 40 + 25.
  EXPECT_EQ(Prefs::GetInt("ScoreOffline"), 65);
  EXPECT_EQ(Prefs::GetInt("ScoreCurrentGame"), 25);
}

}  // namespace
