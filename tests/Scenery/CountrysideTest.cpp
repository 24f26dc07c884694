/*
 * Checks the landscape against the needs of play: stations can be tapped, the ground reaches past
 * the edge of the view and buildings stand level. Some tests start a match and cast rays into the
 * built scene, while others work on the geometry functions alone. The last one builds single
 * shapes and inspects their triangles.
 */
#include "Platform/Physics/Collider.h"
#include "Scenes/Countryside/Plantings.h"
#include "Scenes/Countryside/Terrain.h"
#include "Scenes/Match/RoadGeometry.h"
#include "Support/MatchTest.h"

namespace {

using CountrysideTest = MatchTest;

// From the road's centre, at the two ends of the zoom.
constexpr std::array<Vec3, 2> kEyes{{{0, 14.56f, -26.9f}, {0, 4.82f, -8.9f}}};

TEST_F(CountrysideTest, EveryStationCanBeTappedFromBothEndsOfTheZoom) {
  Start();
  for (int id = 1; id < RoadGeometry::kStationCount; ++id) {
    const Vec3 target = RoadGeometry::StationPosition(id);
    for (Vec3 eye : kEyes) {
      // The ray starts at the camera's place and aims at the station. Its first hit must lie
      // within 3.2 of the target, otherwise some scenery stands in front and would catch the tap.
      const auto hit = Physics::Raycast({target + eye, glm::normalize(-eye)}, 100);
      ASSERT_TRUE(hit) << id;
      EXPECT_LT(glm::distance(hit->point, target), 3.2f)
          << id << " is behind " << hit->collider->Object().Path();
    }
  }
}

TEST_F(CountrysideTest, LandWaterAndForestAnswerTaps) {
  Start();
  const auto tagBelow = [](Vec3 point) {
    // Starts 9 above the point and reaches 11 below it. Finding nothing throws through value() and
    // fails the test.
    return Physics::Raycast({point + kUp * 9.f, -kUp}, 20).value().collider->Object().tag;
  };
  EXPECT_EQ(tagBelow(Terrain::Beside(4, 13)), "Ocean");
  EXPECT_EQ(tagBelow(Terrain::Beside(20.5f, -2.5f)), "Continent");
  const Planting& tree = *std::ranges::find(PlantingsOf(27), Planting::Layer::Trees, &Planting::layer);
  // The sideways step grows with the tree, so the ray meets small and large ones at the same
  // relative spot.
  EXPECT_EQ(tagBelow(tree.position + kRight * 0.6f * tree.scale), "Foret");
}

TEST(Countryside, ReachesPastTheBottomCornersOfTheWidestView) {
  // Half the view at distance 1, for a 21:9 screen and 34 degrees from top to bottom: about 0.71
  // wide and 0.31 high.
  const Vec2 half = Vec2(21.f / 9, 1) * std::tan(glm::radians(17.f));
  for (int id = 0; id < RoadGeometry::kStationCount; ++id) {
    for (float side : {-1.f, 1.f}) {
      // Follows the line of sight through a bottom corner down to the water. From a height of
      // 14.56 down to a plane at 0 it would run about 14.4 forward, which ends some 12.5 in front
      // of the road's centre.
      const Vec3 sight = Euler(28.4f, 0, 0) * Vec3(side * half.x, -half.y, 1);
      const Vec3 corner = RoadGeometry::StationPosition(id) + kEyes[0] +
                          sight * ((Terrain::kWaterLevel - kEyes[0].y) / sight.y);
      EXPECT_GT(corner.z - RoadGeometry::CentreZ(corner.x), Terrain::kNearestDepth) << id;
    }
  }
}

TEST(Countryside, EveryBuildingStandsOnDryLevelGround) {
  for (int id = 0; id < RoadGeometry::kStationCount; ++id) {
    // The corners of a building's plot, turned with the road's heading at that station.
    for (Vec3 corner : {Vec3(-1.8f, 0, 2), Vec3(1.8f, 0, 2), Vec3(-1.8f, 0, 5), Vec3(1.8f, 0, 5)}) {
      const Vec3 point = RoadGeometry::StationPosition(id) + RoadGeometry::HeadingAt(float(id)) * corner;
      EXPECT_NEAR(Terrain::OnGround(point.x, point.z).y, 0, 0.05f) << id;
    }
  }
}

// A face wound the wrong way vanishes, and a normal that is not a number blackens what it touches.
TEST(MeshBuilder, ClosedShapesFaceOutwardEvenInAMirror) {
  const std::vector<Drawing> shapes{
      [](MeshBuilder m) { m.Up(-1).Box(1, 2, 3); },
      [](MeshBuilder m) { m.Up(-1).Striped(kBlack).Cone(1, 0.5f, 2); },
      [](MeshBuilder m) { m.Ball(1); },
      [](MeshBuilder m) { m.Faceted().Lump(1); },
      [](MeshBuilder m) { m.Rod({-1, -1, -1}, {1, 1, 1}, 0.3f); },
      [](MeshBuilder m) { m.Slab({{-1, -1}, {1, -1}, {0, 1}}, 1); },
      [](MeshBuilder m) { m.Slab({{-1, -1}, {0, 1}, {1, -1}}, 1); },
  };
  // Each shape comes twice, plain for even numbers and mirrored for odd ones: 5 is the ball with
  // its x axis scaled by -2. A mirror reverses the winding, which the builder has to make up for.
  for (size_t shape = 0; shape < shapes.size() * 2; ++shape) {
    MeshBuilder::Draft draft;
    shapes[shape / 2](MeshBuilder(draft).Scaled(shape % 2 ? -2 : 1, 1, 1));
    const Mesh mesh = draft.Finish();
    ASSERT_FALSE(mesh.indices.empty());
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](size_t k) { return mesh.positions[mesh.indices[i + k]]; };
      // The origin lies inside every shape, so an outward face has a normal that points the same
      // way as its corners. This is why the box and the cone are lowered by 1.
      ASSERT_GT(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), 0) << shape;
      // A comparison with a value that is not a number is false, so such a normal fails here too.
      ASSERT_GT(glm::dot(mesh.normals[mesh.indices[i]], corner(0)), 0) << shape;
    }
  }
}

}  // namespace
