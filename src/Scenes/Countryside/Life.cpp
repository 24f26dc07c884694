/*
 * Adds what moves in a region: flocks, mists, drifting petals or leaves, spray, a deer and boats.
 * Fixed tables place things by station along the road and depth away from it, and AddLife keeps
 * those whose x falls in the region. Motion comes from small scripts and from looping animator
 * callbacks that set an object's local transform. Everything hangs under the region's decorations,
 * and the boats are also returned to the caller.
 */
#include <cmath>
#include <numbers>
#include <ranges>

#include "Platform/Animation/Animator.h"
#include "Platform/Physics/NavAgent.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scenes/Countryside/Countryside.h"
#include "Scenes/Match/RoadGeometry.h"
#include "Scenes/Models/Kit.h"
#include "Scripts/_Scenery/Motions.h"
#include "Scripts/_Scenery/VisibilitySwitches.h"

using namespace Palette;
using namespace Terrain;

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

struct Place {
  // Station runs along the road and may fall between two whole stations; depth is added to the
  // road's z there.
  float station, depth;
  float size;  // a boat's scale, or the height of what flies
};

constexpr Place kBoats[] = {
    {-1, 20, 0.7f},        {2.7f, 12.5f, 0.9f}, {3.8f, 13.6f, 0.65f}, {4.7f, 12.4f, 0.8f},
    {8.6f, 17.5f, 0.65f},  {10.5f, 13, 0.9f},   {12.2f, 16, 0.7f},    {44.6f, 12.5f, 0.75f},
    {49.4f, 12.5f, 0.75f}, {53.4f, 12, 0.7f},
};
constexpr Place kFlocks[] = {
    {1.5f, 11, 3.6f}, {6, 12, 3.8f},    {10.5f, 11, 3.6f}, {18, 11, 4.4f},
    {24, 11, 4.4f},   {34.5f, 8, 5.2f}, {45, 12, 3.6f},    {51.5f, 12, 3.6f},
};
constexpr Place kMists[] = {
    {28.6f, 12, 3.4f}, {31.8f, 13, 3.6f},    {33.9f, 14, 3.6f},
    {35.6f, 11, 3.2f}, {38.6f, 12.5f, 3.6f}, {40.2f, 12, 3},
};

Vec3 At(const Place& place, float y) {
  return RoadGeometry::PointAt(place.station) + Vec3(0, y, place.depth);
}

// Returns a lazy view that reads the table as it is walked, so the table has to outlive it.
auto Within(Region region, std::span<const Place> places) {
  return places |
         std::views::filter([region](const Place& place) { return RegionAt(At(place, 0).x) == region; });
}

// It rides at anchor: swinging slowly round its mooring and rocking on the swell.
SceneObject& AddBoat(SceneObject& parent, const Place& place) {
  SceneObject& mooring = parent.AddChild("Bateau", At(place, kWaterLevel));
  // Derives a heading from the station, so boats start differently but alike in every run: station
  // -1 gives about 24 degrees.
  mooring.SetLocalRotation(Euler(0, 25 * std::sin(place.station * 5), 0));
  // Sits 0.8 off the mooring's centre, so turning the mooring carries the boat round a small
  // circle.
  SceneObject& group = mooring.AddChild("Groupe", {0, 0, 0.8f});
  group.SetLocalScale(place.size);
  MeshRenderer& hull =
      AddModel(group, "bat_mer", DrawnMesh("life/boat", [](MeshBuilder m) { Kit::Boat(m, true); }));
  hull.castsShadow = false;
  mooring.Add<RotationYScript>(2.5f);
  mooring.Add<RotationBateauOptimizationScript>();
  SceneObject& boat = hull.Object();
  // Larger boats rock more slowly: size 0.9 has a period of 4.8 and size 0.65 one of 4.3. The
  // callback outlives this call, so it refers to the scene objects and not to local values.
  // Undoing the mooring's rotation cancels the turn but leaves the circling, since that comes from
  // the parent's offset.
  boat.Add<Animator>().Loop(3 + 2 * place.size, [&boat, &mooring](float t) {
    // Broadside to the camera all the way round, so that the sail always shows.
    boat.SetLocalRotation(glm::inverse(mooring.LocalRotation()) *
                          Euler(4 * std::sin(t * kTurn), 0, 3 * std::cos(t * kTurn)));
    boat.SetLocalPosition({0, 0.04f * std::sin(t * kTurn), 0});
  });
  boat.Add<AnimatorOptimizationScript>();
  // This is the hull's own object, the innermost of the three, not the mooring.
  return boat;
}

SceneObject& AddCircling(SceneObject& parent, const std::string& name, Vec3 position, float speed,
                         const Drawing& draw) {
  // The mesh's name is made from the object's name, so each kind of drawing needs a name of its
  // own.
  MeshRenderer& mesh = AddModel(parent, name, DrawnMesh("life/" + name, draw), position);
  mesh.castsShadow = mesh.lit = false;
  // The object spins about its own origin; whatever is drawn off centre therefore travels in a
  // circle.
  mesh.Object().Add<RotationYScript>(speed);
  mesh.Object().Add<RotationCloudOptimizationScript>();
  return mesh.Object();
}

void DrawFlock(MeshBuilder m) {
  for (float lag : {0.f, 17.f, 30.f, 52.f, 160.f}) {
    // Each bird stands 2.6 to 4.2 from the centre, turned a quarter to face along its circle. The
    // lags are degrees behind the leader: three birds follow close, and the one at 160 flies
    // almost opposite.
    const MeshBuilder bird = m.Yaw(-lag).At(0, 0, m.Vary(2.6f, 4.2f)).Yaw(90);
    bird.Scaled(1, 0.5f, 3.2f).Ink(kSnow).Ball(0.08f, 4);
    for (auto wing : bird.BothSides()) {
      wing.Ink(kSnow).Sheet({{0, 0, -0.1f}, {0, 0, 0.12f}, {0.28f, 0.14f, 0.16f}, {0.3f, 0.14f, -0.04f}});
      wing.Ink(kSlate).Sheet({{0.28f, 0.14f, 0.16f}, {0.58f, 0.1f, -0.08f}, {0.3f, 0.14f, -0.04f}});
    }
  }
}

void AddFlock(SceneObject& parent, const Place& place) {
  SceneObject& flock = AddCircling(parent, "Birds", At(place, place.size), 20, DrawFlock);
  // Stretching the height between 0.1 and 1.7 makes the raised wings beat. It never reaches zero,
  // so the birds don't flatten or turn over.
  flock.Add<Animator>().Loop(
      0.7f, [&flock](float t) { flock.SetLocalScale({1, 0.9f + 0.8f * std::sin(t * kTurn), 1}); });
  flock.Add<AnimatorOptimizationScript>();
}

void DrawMist(MeshBuilder m) {
  for (auto puff : m.Around(3, 1.1f)) {
    puff.Up(m.Vary(-0.15f, 0.15f)).Scaled(1, 0.2f, 1).Ink(kMist, kSnow).Ball(m.Vary(1, 1.4f), 10);
  }
}

// Petals over the fields and leaves over the town, on the wind.
void AddDrift(SceneObject& parent, Region region) {
  if (region != kFields && region != kLake) return;
  const Color color = region == kFields ? Tint(kBlossom, 0.2f) : kMaple;
  // Walks from two stations past the region's inn to just before the next, so the inn table needs
  // an entry after this region's. Inns at 12 and 24, say, would give drifts at 14, 18 and 22.
  for (int station = kInns[size_t(region)] + 2; station < kInns[size_t(region) + 1]; station += 4) {
    SceneObject& drift = parent.AddChild("Drift", RoadGeometry::StationPosition(station) + Vec3(-3, 4.5f, 0));
    drift.Add<ParticleSystem>(ParticleSystem::Settings{.picture = {"scenery/petal"},
                                                       .rate = 3.5f,
                                                       .lifetime = {5, 7},
                                                       .size = {0.2f, 0.3f},
                                                       .spin = {-140, 140},
                                                       .area = {14, 1, 8},
                                                       .velocity = {1, -0.65f, 0},
                                                       .spread = {0.35f, 0.15f, 0.3f},
                                                       .startColor = color,
                                                       .endColor = WithAlpha(color, 0.7f)});
  }
}

void AddSpray(SceneObject& parent, float station) {
  // The falls stand at depth 8.6 in the landmark table, so the spray rises 0.4 in front of them.
  // Moving one means moving the other.
  parent.AddChild("Spray", Beside(station, 8.2f))
      .Add<ParticleSystem>(ParticleSystem::Settings{.rate = 5,
                                                    .lifetime = {1, 1.6f},
                                                    .size = {0.6f, 1},
                                                    .endScale = 1.8f,
                                                    .area = {0.9f, 0, 0.2f},
                                                    .velocity = {0, 0.8f, -0.2f},
                                                    .startColor = WithAlpha(kSnow, 0.8f),
                                                    .endColor = WithAlpha(kSnow, 0)});
}

// A deer that strolls down the road as the match opens, and stops to graze by the first inn.
void AddStroller(SceneObject& parent) {
  const MeshPtr mesh = DrawnMesh("life/deer", Kit::Deer);
  SceneObject& deer = AddModel(parent, "Deer", mesh, RoadGeometry::PointAt(-2)).Object();
  deer.Add<NavAgent>().speed = 1.6f;
  // The goal is a scene object rather than a point, so an empty child marks the spot.
  deer.Add<MoveCharacterScript>().goal = parent.AddChild("Pasture", Beside(-0.8f, -2.4f));
}

}  // namespace

std::vector<Ref<SceneObject>> AddLife(SceneObject& decorations, Region region) {
  for (const Place& place : Within(region, kFlocks)) AddFlock(decorations, place);
  for (const Place& place : Within(region, kMists))
    AddCircling(decorations, "Mist", At(place, place.size), 4, DrawMist);
  AddDrift(decorations, region);
  if (region == kShore) AddStroller(decorations);
  if (region == kPass) {
    // The landmarks take their stations from this same table, which keeps spray and falls together
    // along the road.
    for (float station : kWaterfalls) AddSpray(decorations, station);
  }
  std::vector<Ref<SceneObject>> boats;
  for (const Place& place : Within(region, kBoats)) boats.emplace_back(AddBoat(decorations, place));
  return boats;
}
