/*
 * Builds the road and its bridges, then the verges, yards, banners and petal rings along it, as
 * models under a parent object. AddRoadPieces sorts pieces and bridges into one child per region,
 * while AddWayside hangs its scenery straight from the parent and reads the match's stations to
 * find second slots. Meshes are drawn about their own origin and placed through RoadGeometry or a
 * slot's position. Scenery that answers to pawns gets its first look from StartBare and its
 * detection radius from PaintNearPawns.
 */
#include <fmt/format.h>

#include <cmath>

#include "Platform/Physics/Collider.h"
#include "Scenes/Countryside/Countryside.h"
#include "Scenes/Countryside/Features.h"
#include "Scenes/Match/RoadGeometry.h"
#include "Scripts/Class/StationClass.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Scenery/InteractiveChildrenItemScript.h"
#include "Scripts/_Scenery/InteractiveItemScript.h"
#include "Scripts/_Scenery/VisibilitySwitches.h"

using namespace Palette;
using namespace Terrain;
using enum InteractiveItemScript::DetectionMod;

namespace {

// Counted past each end of the stations, so pieces start at -8. The extra ones can be tapped like
// the rest but get no pawn detection.
constexpr int kPiecesBeyondTheInns = 8;
constexpr Color kRoad = Rgb(0xEDCB8B);
constexpr Color kRoadEdge = Rgb(0x9C6B3E);

void StartBare(MeshRenderer& mesh, float paleTint) {
  mesh.SetAlpha(1);
  mesh.paleTint = paleTint;
}

// Both fades run at 1.3, and AddBanners repeats that number for its white fade, so change them
// together to keep banners and forecourt in step.
void PaintNearPawns(SceneObject& object, InteractiveItemScript::DetectionMod detection, float radius) {
  auto& item = object.Add<InteractiveItemScript>();
  item.detection = detection;
  item.radius = radius;
  item.fadeColorSpeed = item.fadeWhiteSpeed = 1.3f;
  object.Add<PlaceOptimizationScript>();
}

bool IsInn(int station) {
  return std::ranges::count(kInns, station) > 0;
}

// Side is 1 for the gap after the station and -1 for the gap before it: a stream at 5.5 is beside
// station 5 on side 1 and station 6 on side -1. Comparing floats exactly works because halves have
// no rounding error.
bool IsBesideStream(int station, float side) {
  return std::ranges::count(kStreams, float(station) + side * 0.5f) > 0;
}

// About the station's place, in the world's axes.
void DrawRoadPiece(MeshBuilder m, int station) {
  // Fractions of the reach from one edge to the other. Only the outermost two take the edge ink,
  // so the dark rim blends into the road colour within the last tenth.
  constexpr std::array kAcross{-1.f, -0.9f, -0.3f, 0.3f, 0.9f, 1.f};
  const Vec3 origin = RoadGeometry::StationPosition(station);
  m.Surface(9, int(kAcross.size()), [&](int row, int column) {
    const float bristle = column % 2 ? 0.03f : -0.03f;  // so that a painted piece ends like a brush stroke
    // Rows 0 to 8 run from half a station before to half a station after. The bristle depends on
    // the column alone, so the last row of one piece falls on the first row of the next and the
    // jagged ends interlock without a gap.
    const float along = float(station) + float(row - 4) / 8 + bristle;
    const float across = kAcross[size_t(column)];
    // The noise is sampled by place along the whole road, not within the piece, which keeps the
    // edges continuous across joints. The 5 and 9 pick separate rows of noise, so the two edges
    // waver independently.
    const float reach = RoadGeometry::kHalfWidth + 0.08f + 0.12f * Noise(along * 4, across > 0 ? 5 : 9);
    const Vec3 position =
        RoadGeometry::PointAt(along) + RoadGeometry::HeadingAt(along) * kForward * (across * reach);
    return MeshBuilder::InkedPoint{position - origin, std::abs(across) == 1 ? kRoadEdge : kRoad};
  });
  for (int i = 0; i < 7; ++i) {
    const Vec3 pebble = RoadGeometry::PointAt(float(station) + m.Vary(-0.5f, 0.5f)) - origin;
    m.At(pebble).At(0, 0.004f, m.Vary(-1, 1)).Scaled(1.5f, 1, 1).Ink(kPlank).Disc(m.Vary(0.04f, 0.1f), 5);
  }
}

void AddBridge(SceneObject& parent, float station) {
  // Wood is cedar in the fields (streams 17.5 and 23.5) and vermilion elsewhere. The mesh name
  // carries this flag because it is the one thing in which the drawings differ.
  const bool lacquered = RegionAt(RoadGeometry::PointAt(station).x) != kFields;
  const MeshPtr mesh = DrawnMesh(fmt::format("road/bridge/{}", lacquered), [&](MeshBuilder m) {
    Kit::Bridge(m.Up(0.02f), 2.9f, 3, 0.08f, lacquered ? kVermilion : kCedar);
  });
  AddModel(parent, "Pont", mesh, RoadGeometry::PointAt(station))
      .Object()
      .SetLocalRotation(RoadGeometry::HeadingAt(station));
}

// What stands on the near verge, in the station's axes clear of its annex and too far out to hide a slot.
void DrawVerge(MeshBuilder m, int station) {
  const Region region = RegionAt(RoadGeometry::StationPosition(station).x);
  m = m.At(0, 0, -2.7f).Scaled(1, 0.9f, 1);
  if (m.Chance(0.6f)) {
    Kit::Fence(m.At(0.3f, 0, 0), m.Vary(2, 2.8f), region == kLake ? kVermilion : kCedar);
  } else {
    for (auto bush : m.At(0.2f, 0, -0.2f).Row(3, 2))
      Kit::Bush(bush.Scaled(m.Vary(0.6f, 0.9f)), m.Pick({kSnow, region == kLake ? kMaple : kBlossom}));
  }

  // The ornament would stand at x = 3, towards the next station, which is where a stream on side 1
  // crosses.
  if (IsBesideStream(station, 1)) return;
  m.Pick({Kit::StoneLantern, Kit::StoneLantern, Features::WaysideShrine, Features::Signpost})(
      m.At(3, 0, -0.1f));
}

// The swept yard that sets a building off from the grass.
void AddYard(SceneObject& parent, int station) {
  const MeshPtr mesh = DrawnMesh("road/yard", [](MeshBuilder m) {
    std::vector<Vec3> outline;
    for (int i = 0; i < 24; ++i) {
      const Vec2 round(std::sin(glm::radians(15.f * float(i))), std::cos(glm::radians(15.f * float(i))));
      // Taking the square root of each coordinate swells the circle into a rounded square: at 45
      // degrees 0.71 becomes 0.84, while the points on the axes stay at 1.
      const Vec2 squared = glm::sign(round) * glm::sqrt(glm::abs(round));
      outline.emplace_back(squared.x, 0, squared.y);
    }
    // The height lies between the station's own level and the meadow at -0.012, so neither surface
    // coincides with the yard. In depth it covers 0.9 to 5.9 behind the station.
    m.At(0, -0.006f, 3.4f).Scaled(2.9f, 1, 2.5f).Ink(Tint(kSand, 0.35f)).Face(outline);
  });
  MeshRenderer& yard = AddModel(parent, "Yard", mesh, RoadGeometry::StationPosition(station));
  yard.castsShadow = false;
  yard.Object().SetLocalRotation(RoadGeometry::HeadingAt(float(station)));
  // Narrows the half width from 2.9 to about 2.2 to leave room for the stream. The scale is
  // symmetrical, so both sides draw in even if only one has water.
  if (IsBesideStream(station, -1) || IsBesideStream(station, 1)) yard.Object().SetLocalScale({0.76f, 1, 1});
}

// An inn's forecourt is a parent whose two banners take colour with it.
void AddBanners(SceneObject& verge) {
  const MeshPtr mesh =
      DrawnMesh("road/banner", [](MeshBuilder m) { Kit::Banner(m.Scaled(1.15f), kVermilion); });
  for (float x : {-3.7f, 3.2f}) {
    MeshRenderer& banner = AddModel(verge, "Banner", mesh, {x, 0, 1.7f});
    StartBare(banner, 0.6f);
    banner.sway = 0.03f;
    // Works with the CloseDetectionParent mode that AddWayside gives to an inn's verge; the
    // banners have no detection radius of their own.
    banner.Object().Add<InteractiveChildrenItemScript>().fadeWhiteSpeed = 1.3f;
    banner.Object().Add<PlaceChildrenOptimizationScript>();
  }
}

// A ring of petals that colours while somebody stands on a station's second slot.
void AddSecondSlotScenery(SceneObject& parent, const SceneObject& slot) {
  const MeshPtr mesh = DrawnMesh("road/second-slot", [](MeshBuilder m) {
    for (auto petal : m.Up(0.02f).Around(9, 0.68f)) petal.Ink(kBlossom).Disc(0.09f, 5);
  });
  MeshRenderer& petals = AddModel(parent, "Place2_Decor", mesh, slot.Position());
  petals.castsShadow = petals.outlined = false;
  petals.Object().tag = "Place2";
  StartBare(petals, 0);
  // The radius is smaller than the ring itself, unlike the 4.5 of a road piece or the 7.5 of a
  // verge, so that it answers to this slot and not to the whole station.
  PaintNearPawns(petals.Object(), CloseDetection, 0.5f);
}

}  // namespace

void AddRoadPieces(SceneObject& parent) {
  // The region number later serves as the child index, so region 0 is Journee1. The parent must
  // have no children before these, or pieces would land under the wrong one.
  for (int day = 1; day <= kRegionCount; ++day) parent.AddChild(fmt::format("Journee{}", day));
  const auto dayAt = [&](float station) -> SceneObject& {
    return parent.Child(RegionAt(RoadGeometry::PointAt(station).x));
  };
  for (int station = -kPiecesBeyondTheInns; station < RoadGeometry::kStationCount + kPiecesBeyondTheInns;
       ++station) {
    const MeshPtr mesh =
        DrawnMesh(fmt::format("road/{}", station), [&](MeshBuilder m) { DrawRoadPiece(m, station); });
    MeshRenderer& piece =
        AddModel(dayAt(float(station)), "Route", mesh, RoadGeometry::StationPosition(station));
    piece.castsShadow = false;
    StartBare(piece, 0.55f);
    piece.Object().Add<MeshCollider>(mesh);
    MakeTappable(piece.Object(), "Continent", "fx/step");
    if (station >= 0 && station < RoadGeometry::kStationCount)
      PaintNearPawns(piece.Object(), CloseDetection, 4.5f);
  }
  for (float station : kStreams) AddBridge(dayAt(station), station);
}

void AddWayside(SceneObject& parent, const MatchScene& scene) {
  for (int station = 0; station < RoadGeometry::kStationCount; ++station) {
    const MeshPtr mesh =
        DrawnMesh(fmt::format("road/verge/{}", station), [&](MeshBuilder m) { DrawVerge(m, station); });
    MeshRenderer& verge = AddModel(parent, "Verge", mesh, RoadGeometry::StationPosition(station));
    verge.Object().SetLocalRotation(RoadGeometry::HeadingAt(float(station)));
    StartBare(verge, 0.72f);
    AddYard(parent, station);
    if (IsInn(station)) AddBanners(verge.Object());
    PaintNearPawns(verge.Object(), IsInn(station) ? CloseDetectionParent : CloseDetection, 7.5f);
  }
  // The plateau's stations must already be built, with an Emplacement/Place2 object under each one
  // that has a double slot.
  for (const auto& station : scene.plateau.stations) {
    if (station->doubleemplacement)
      AddSecondSlotScenery(parent, *station->Object().Find("Emplacement/Place2"));
  }
}
