/*
 * Tests how the board is laid out for the number of travellers, the day and the direction. The
 * helpers collect station ids by a condition and read a day's span from the colliders that are
 * enabled.
 */
#include "Platform/Physics/Collider.h"
#include "Platform/Ui/Text.h"
#include "Support/MatchTest.h"

namespace {

class RoadTest : public MatchTest {
 protected:
  static std::vector<int> StationsWhere(const std::function<bool(StationClass&)>& holds) {
    std::vector<int> ids;
    for (int id = 0; id <= PlateauManager::kLastStation; ++id) {
      if (holds(*Station(id))) ids.push_back(id);
    }
    return ids;
  }

  static std::pair<int, int> TappableSpanOfDay(int day) {
    Manager().idJourney = day;
    PlateauManager::pm->SetStationsJourney();
    const auto ids =
        StationsWhere([](StationClass& station) { return station.Get<SphereCollider>()->IsEnabled(); });
    // The span is told by its two ends, so the ids must have no gap: 0 to 14 needs 15 of them.
    EXPECT_EQ(int(ids.size()), ids.back() - ids.front() + 1);
    return {ids.front(), ids.back()};
  }
};

TEST_F(RoadTest, SlotsFollowTheNumberOfTravellers) {
  for (const int travellers : {3, 4, 5}) {
    Load({.humans = 0, .computers = travellers});
    EXPECT_EQ(Station(27)->emplacements, travellers);
    // The second slot opens only from four travellers on.
    EXPECT_EQ(Station(1)->emplacements, travellers > 3 ? 2 : 1);
    EXPECT_EQ(Station(2)->emplacements, 1);
    EXPECT_EQ(PlateauManager::pm->panneaux.front()->IsActive(), travellers == 3);
  }
}

TEST_F(RoadTest, OnlyTheDaysStationsAndItsFirstInnCanBeTapped) {
  Start();
  EXPECT_EQ(TappableSpanOfDay(1), std::pair(0, 14));
  EXPECT_EQ(TappableSpanOfDay(3), std::pair(27, 41));
  // There is no day 5, so the road and the day shown stay at day 3.
  EXPECT_EQ(TappableSpanOfDay(5), std::pair(27, 41));
  EXPECT_EQ(Interface().portraitJoueur_Panel->Find<Text>("DayJourney_Image/Text")->text, " 3/4");
}

TEST_F(RoadTest, TheRoadIsReversedOnceHoweverOftenItIsLaidOut) {
  Start({.reversed = true});
  PlateauManager::pm->SetPlateau();

  // Each id becomes 54 less the old one: the inns at 41 and 14 move to 13 and 40.
  EXPECT_THAT(StationsWhere(&StationClass::IsInn), ::testing::ElementsAre(0, 13, 27, 40, 54));
  EXPECT_EQ(Station(0), PlateauManager::pm->stations.back());
  EXPECT_EQ(Manager().endRelais->Object().Name(), "Station_54");
  EXPECT_NEAR(Player(1)->Object().Position().x, 366.77, 3);
  EXPECT_EQ(TappableSpanOfDay(1), std::pair(0, 13));
  EXPECT_EQ(TappableSpanOfDay(2), std::pair(14, 27));
  EXPECT_EQ(TappableSpanOfDay(4), std::pair(41, 54));
}

}  // namespace
