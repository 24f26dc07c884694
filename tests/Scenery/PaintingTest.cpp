/*
 * Checks how scenery gains and loses its colour as pawns come and go and as the days pass. Most
 * fade tests put one tile far from the board, stand a pawn beside it and let time run, then read
 * how bare the tile is. The day tests set the day on the manager, tell the board to repaint and
 * look at real stations and ground. The last two check what is switched off when it is out of
 * sight.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Scenes/Match/RoadGeometry.h"
#include "Scenes/Models/MeshBuilder.h"
#include "Scripts/_Scenery/ContinentOptimizationScript.h"
#include "Scripts/_Scenery/InteractiveChildrenItemScript.h"
#include "Scripts/_Scenery/InteractiveItemScript.h"
#include "Scripts/_Scenery/Motions.h"
#include "Scripts/_Scenery/NewVertexColorScript.h"
#include "Scripts/_Scenery/VisibilitySwitches.h"
#include "Support/MatchTest.h"

namespace {

using enum InteractiveItemScript::DetectionMod;

constexpr Vec3 kFarAway{0, 0, -300};

// Bareness is the alpha of the first vertex: 1 is white paper and 0 is full colour. One vertex is
// enough where the whole mesh fades together.
float Bareness(const SceneObject& object) {
  return object.Get<MeshRenderer>()->Colors().front().a;
}

// Passes as soon as one tagged part below the building is painted; parts without an animator or
// with another tag are skipped.
bool IsPainted(const StationClass& station) {
  for (const Ref<SceneObject>& part : station.Object().Find("Batiment")->Descendants()) {
    const Ref<Animator> animator = part->TryGet<Animator>();
    if (animator && part->tag == "Station" && animator->GetBool("isPainted")) return true;
  }
  return false;
}

class PaintingTest : public MatchTest {
 protected:
  // A bare tile called "Route" far from the board, which rests for no camera.
  InteractiveItemScript& AddTile(InteractiveItemScript::DetectionMod detection) {
    const MeshPtr mesh =
        DrawnMesh("test/tile", [](MeshBuilder m) { m.Bare().At(0, 0, -1).Pitch(90).Panel(8, 2); });
    SceneObject& tile = AddModel(GetWorld().Root(), "Route", mesh, kFarAway).Object();
    tile.Add<MeshCollider>(mesh);
    auto& item = tile.Add<InteractiveItemScript>();
    item.detection = detection;
    item.fadeColorSpeed = item.fadeWhiteSpeed = 2;
    // Lets a frame pass with the tile in place before a test stands a pawn next to it.
    Step();
    return item;
  }

  // Sets the pawn down without a walk, so its moving flag stays as it was.
  static void Stand(int id, Vec3 offset) { Player(id)->Object().SetPosition(kFarAway + offset); }

  // The pawns stand before the inn that ended the day before, and it keeps its colour with the new day.
  void ExpectEachMorningInnPainted(bool reversed, const std::array<int, 4>& inns) {
    Start({.reversed = reversed});
    for (int day = 1; day <= PlayerManager::kLastDay; ++day) {
      Manager().idJourney = day;
      PlateauManager::pm->SetStationsJourney();
      PlateauManager::pm->ColorAllJourneyWithoutTime();
      Run(4);
      // Day 1 is entry 0. A list shorter than the number of days makes at() throw instead of
      // reading past its end.
      const int inn = inns.at(size_t(day - 1));
      EXPECT_TRUE(IsPainted(*Station(inn))) << "day " << day << ", inn " << inn;
    }
  }
};

TEST_F(PaintingTest, EachComingAndGoingOpensOneWindowOfFourSeconds) {
  Start();
  InteractiveItemScript& item = AddTile(CloseDetection);
  Stand(1, {});
  Run(3.8f);
  // At 3.8 seconds the window is still open, and half a second later, at 4.3, it has closed.
  // Leaving opens another one in which the tile turns white again.
  EXPECT_TRUE(item.needToSetColor);
  EXPECT_LT(Bareness(item.Object()), 0.01f);
  Run(0.5f);
  EXPECT_FALSE(item.needToSetColor);

  Stand(1, {20, 0, 0});
  Run(4.3f);
  EXPECT_FALSE(item.needToSetColor || item.isColored);
  EXPECT_GT(Bareness(item.Object()), 0.99f);
}

TEST_F(PaintingTest, TheOffsetSphereDecidesTheFadeButNotTheWindow) {
  Start();
  InteractiveItemScript& item = AddTile(CloseDetection);
  // Standing on the tile opens the window, but the fade looks 30 to the side and finds nobody, so
  // the tile stays bare until the pawn moves there.
  item.offsetSphereDetection = {30, 0, 0};
  Stand(1, {});
  Run(1);
  EXPECT_TRUE(item.needToSetColor);
  EXPECT_FLOAT_EQ(Bareness(item.Object()), 1);
  Stand(1, {30, 0, 0});
  Run(1);
  EXPECT_LT(Bareness(item.Object()), 0.3f);
}

TEST_F(PaintingTest, ChildrenFollowTheirParentAndStopAfterItsLastTimer) {
  Start();
  InteractiveItemScript& item = AddTile(CloseDetectionParent);
  auto& child = AddModel(item.Object(), "Child", item.Get<MeshRenderer>()->GetMesh())
                    .Object()
                    .Add<InteractiveChildrenItemScript>();
  Stand(1, {});
  Run(8.5f);
  EXPECT_LT(Bareness(child.Object()), 0.05f);
  EXPECT_FALSE(child.paintColor || child.paintWhite);
  item.ResetVertexColor();
  // Both have to be fully bare to add up to 2.
  EXPECT_EQ(Bareness(child.Object()) + Bareness(item.Object()), 2);
}

TEST_F(PaintingTest, OnlyAWalkingHumanPaintsTheRoadAndOnlyAroundHim) {
  Start();
  InteractiveItemScript& item = AddTile(Default);
  // Calls the pawn's painting once by hand and counts the vertices it has touched. The flag is
  // cleared again so that the pawn does not count as walking afterwards.
  const auto paint = [&](int id, bool moving) {
    Stand(id, {3.5f, 0, 0});
    Player(id)->isMoving = moving;
    Player(id)->Get<NewVertexColorScript>()->Update();
    Player(id)->isMoving = false;
    return std::ranges::count_if(item.vertexcolors, [](Color color) { return color.a < 1; });
  };
  // The cases that must leave no trace come first, because paint from a successful one would stay
  // on the tile and spoil the count.
  EXPECT_EQ(paint(2, true), 0);
  EXPECT_EQ(paint(1, false), 0);
  // At 3.5 from the middle, the pawn is close to one end of the tile, so two corners are coloured
  // and the far ones stay white.
  EXPECT_EQ(paint(1, true), 2);
}

TEST_F(PaintingTest, MixedSceneryOnlyWhitensAndSparesThePieceLastWalkedOn) {
  Start();
  InteractiveItemScript& item = AddTile(Mixed);
  // Starts from full colour, as this kind of scenery can only lose it.
  item.Get<MeshRenderer>()->SetAlpha(0);
  // A reference to the pawn's own list, so that clearing it further down takes effect in the game.
  auto& walkedOn = Player(1)->Get<NewVertexColorScript>()->items;
  walkedOn = {item.Object()};
  Stand(1, {});
  Run(1);
  EXPECT_EQ(Bareness(item.Object()), 0);
  walkedOn.clear();
  Run(1);
  EXPECT_GT(Bareness(item.Object()), 0.7f);
  EXPECT_FALSE(item.needToSetColor);
}

TEST_F(PaintingTest, TheRoadInViewColoursUnderThePawns) {
  Start();
  Run(4);
  const auto barenessAt = [](int station) {
    return Bareness(Physics::Raycast({RoadGeometry::StationPosition(station), -kUp}, 1)->collider->Object());
  };
  EXPECT_LT(barenessAt(0), 0.1f);
  EXPECT_EQ(barenessAt(3), 1);
}

TEST_F(PaintingTest, TheWashMovesOnWithTheDay) {
  Start();
  const SceneObject& shore = *FindObject("Region1/Ground8");
  const SceneObject& fields = *FindObject("Region2/Ground19");
  EXPECT_EQ(Bareness(shore), 0);
  EXPECT_EQ(Bareness(fields), 1);
  // The day is changed by hand, so the board has to be told both which stations belong to it and
  // to repaint them.
  Manager().idJourney = 2;
  PlateauManager::pm->SetStationsJourney();
  PlateauManager::pm->ColorAllJourneyWithoutTime();
  Run(4);
  EXPECT_EQ(Bareness(shore), 1);
  EXPECT_EQ(Bareness(fields), 0);
  EXPECT_TRUE(IsPainted(*Station(14))) << "the inn where the day begins";
  // Yesterday's last stop before the inn has faded, while the inn itself stays coloured as the
  // start of the new day.
  EXPECT_FALSE(IsPainted(*Station(13)));
  EXPECT_TRUE(IsPainted(*Station(15)));
}

TEST_F(PaintingTest, EachMorningInnKeepsItsColourOnTheStandardRoad) {
  ExpectEachMorningInnPainted(false, {0, 14, 27, 41});
}

TEST_F(PaintingTest, EachMorningInnKeepsItsColourOnTheReversedRoad) {
  // The reversed road counts its stations from the other end, so each inn is 54 minus one of the
  // standard inns: 54 - 41 = 13 and 54 - 14 = 40.
  ExpectEachMorningInnPainted(true, {0, 13, 27, 40});
}

TEST_F(PaintingTest, SwitchesRestWhatIsOutOfSight) {
  Start();
  for (const auto& place : GetWorld().Root().GetAllInTree<PlaceOptimizationScript>()) {
    if (place->IsEnabled()) EXPECT_EQ(place->itemscript->IsEnabled(), place->mesh->IsVisible());
  }
  std::set<bool> turning;
  for (const auto& rotation : GetWorld().Root().GetAllInTree<RotationSwitch>()) {
    EXPECT_EQ(rotation->rotscript->IsEnabled(), rotation->mesh->IsVisible()) << rotation->Object().Path();
    turning.insert(rotation->rotscript->IsEnabled());
  }
  // Both states must occur, otherwise the loop would also pass if everything were in sight or
  // nothing were.
  EXPECT_EQ(turning.size(), 2u);
}

TEST_F(PaintingTest, ARegionShowsOnItsOwnDayEvenOutOfSightAndCountsFromTheOtherEndInReverse) {
  Start({.reversed = true});
  std::vector<int> days, shown;
  const auto regions = GetWorld().Root().GetAllInTree<ContinentOptimizationScript>();
  // The pawns stay at the start while the day jumps to 3. Region 3 therefore shows because of the
  // day and region 1 because the view is still there.
  Manager().idJourney = 3;
  Step();
  for (const auto& region : regions) {
    days.push_back(region->journeeid);
    if (region->journee->IsActive()) shown.push_back(region->journeeid);
  }
  EXPECT_THAT(days, ::testing::ElementsAre(4, 3, 2, 1));
  EXPECT_THAT(shown, ::testing::ElementsAre(3, 1));
}

}  // namespace
