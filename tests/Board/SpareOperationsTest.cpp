#include "Board/BoardTest.h"
#include "Scripts/MyExtensions.h"

// What a match offers but its own flow never calls.
namespace {

using SpareOperationsTest = BoardTest;

TEST_F(SpareOperationsTest, TheQueriesDescribeTheTable) {
  Start();
  EXPECT_EQ(Manager().WhoIsCurrentlyFirst(), Player(1));
  EXPECT_THAT(Manager().SavePlayerOrder(), testing::UnorderedElementsAre(1, 2, 3));
  EXPECT_EQ(Manager().SavePlayerColor().back(), Manager().players.back()->couleur);
  Put(Player(1), Station(2));
  EXPECT_THAT(Player(1)->StationsBeforeThisStation(Station(4)), testing::ElementsAre(Station(3), Station(4)));
}

TEST_F(SpareOperationsTest, TheBoardKeepsTodaysRoadAndWhitensYesterdayForTwoSeconds) {
  Start();
  PlateauManager& board = *PlateauManager::pm;
  Manager().idJourney = 2;
  board.SetRouteColliderJourney();
  EXPECT_EQ(Shown(FindObject("Continent/RouteColliders")), "Journee2");

  Station(15)->isPopped = true;
  board.SetIsPopped();
  EXPECT_FALSE(Station(15)->isPopped);

  board.SetWhiteJourneyWithTime();
  EXPECT_TRUE(Station(1)->needToSetColor);
  Run(2.1f);
  EXPECT_FALSE(Station(1)->needToSetColor);
}

TEST_F(SpareOperationsTest, AShakenObjectComesBackToRest) {
  Start();
  SceneObject& object = PlateauManager::pm->Object().AddChild("Shaken");
  MyExtensions::ShakeIt(object, Vec3(1), 30);
  Run(0.3f);
  EXPECT_NE(object.LocalPosition(), Vec3(0));
  Run(1);
  EXPECT_EQ(object.LocalPosition(), Vec3(0));
}

}  // namespace
