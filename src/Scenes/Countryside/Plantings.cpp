/*
 * Decides where trees, houses, plants and other scenery stand, and keeps the result in lists by
 * chunk. A Garden is built once, on the first request: fixed landmarks go in first, then rows
 * along the road, then random sowings that must find free room among what is already there. All
 * three read constant tables that pair a species with its place. The random numbers come from one
 * generator with a fixed seed, so every run grows the same country.
 */
#include "Scenes/Countryside/Plantings.h"

#include <cmath>

#include "Scenes/Countryside/Features.h"
#include "Scenes/Countryside/Terrain.h"
#include "Scenes/Match/RoadGeometry.h"

using namespace Palette;
using namespace Terrain;
using enum Planting::Layer;

namespace {

struct Species {
  // A plain function pointer, so a lambda fits only if it captures nothing.
  void (*draw)(MeshBuilder);
  Planting::Layer layer;
  // The footprint at scale 1. Once scaled, it sets the distance to neighbours, to the road's strip
  // and to the horizon, and the reach of the level test.
  float radius;
  // Limits the scale of sown things in front of the road. Species that omit it have 0.
  float height;
  // Consulted for sowings alone: rows are always tested for level ground, landmarks never.
  bool needsLevelGround = false;
};

// clang-format off
constexpr Species kPineTree{Kit::Pine, Trees, 1, 3.1f};
constexpr Species kCedarTree{Kit::Cedar, Trees, 0.72f, 4.3f};
constexpr Species kMapleTree{Kit::Maple, Trees, 1, 2.9f};
constexpr Species kCherryTree{Kit::BlossomTree, Trees, 1, 2.9f};
constexpr Species kGreenTree{[](MeshBuilder m) { Kit::LeafyTree(m, kPine, kRice); }, Trees, 1, 2.9f};
constexpr Species kBamboo{[](MeshBuilder m) { Kit::Bamboo(m, 4); }, Trees, 0.6f, 3.1f};
constexpr Species kBush{[](MeshBuilder m) { Kit::Bush(m, m.Pick({kRice, kRice, kSnow})); }, Props, 0.6f, 0.6f};
constexpr Species kAzalea{[](MeshBuilder m) { Kit::Bush(m, kBlossom); }, Props, 0.6f, 0.6f};
constexpr Species kRedBush{[](MeshBuilder m) { Kit::Bush(m, m.Pick({kVermilion, kMaple, kGold})); }, Props, 0.6f, 0.6f};
constexpr Species kBoulder{[](MeshBuilder m) { Kit::Rock(m, m.Vary(0.3f, 0.7f)); }, Props, 0.6f, 0.7f};
constexpr Species kCrag{Features::Crag, Props, 1.4f, 3};
constexpr Species kSeaStack{Features::SeaStack, Props, 2.5f, 3};
constexpr Species kBreaker{[](MeshBuilder m) { Kit::Breaker(m.Scaled(1.25f)); }, Props, 1.9f, 1.7f, true};
constexpr Species kCottage{Kit::Cottage, Props, 1.6f, 2.6f, true};
constexpr Species kTownHouse{Kit::TownHouse, Props, 1.55f, 3, true};
constexpr Species kFishRack{Features::FishRack, Props, 1.2f, 1.2f};
constexpr Species kFisher{Features::FishingBoat, Props, 1.5f, 1.2f, true};
constexpr Species kVillager{Features::Villager, Props, 0.4f, 1.1f};
constexpr Species kPeak{Features::Peak, Props, 3};
constexpr Species kSkiff{[](MeshBuilder m) { Kit::Boat(m.Up(0.08f).Yaw(m.Vary(-50, 50)).Scaled(0.8f), false); }, Props, 1.2f, 0.6f};
constexpr Species kPaddy{Features::Paddy, Props, 1.8f, 0.4f, true};
constexpr Species kTeaRows{Features::TeaRows, Props, 1.4f, 0.4f, true};
constexpr Species kRiceRack{Features::RiceRack, Props, 1, 1};
constexpr Species kHaystack{Kit::Haystack, Props, 0.65f, 1.2f};
constexpr Species kCrane{[](MeshBuilder m) { Kit::Crane(m.Yaw(m.Pick({80.f, -100.f}))); }, Props, 0.5f, 1.3f};
constexpr Species kDeer{[](MeshBuilder m) { Kit::Deer(m.Yaw(m.Pick({115.f, -120.f}))); }, Props, 0.8f, 1.5f};
constexpr Species kGrass{[](MeshBuilder m) { Kit::Tuft(m, m.Pick({kLeaf, kPine})); }, Cover, 0.2f, 0.4f};
constexpr Species kFlowers{[](MeshBuilder m) { Kit::Flowers(m, m.Pick({kSnow, kBlossom, kGlow})); }, Cover, 0.3f, 0.4f};
constexpr Species kReeds{Features::Reeds, Cover, 0.3f, 0.8f};
constexpr Species kSeedlings{Features::Seedlings, Cover, 0.5f, 0.3f, true};
constexpr Species kLeaves{Features::FallenLeaves, Cover, 0.4f, 0, true};
constexpr Species kWavelets{Features::Wavelets, Cover, 1.1f, 0, true};
constexpr Species kLilies{Features::LilyPads, Cover, 0.7f, 0, true};

constexpr Species kSeaGate{Kit::Gate, Props, 2};
constexpr Species kPagoda{[](MeshBuilder m) { Kit::Pagoda(m, 3); }, Props, 1.7f};
constexpr Species kFall{Features::Waterfall, Props, 3};
constexpr Species kCastle{Features::Castle, Props, 3.8f};
constexpr Species kLongBridge{[](MeshBuilder m) { Kit::Bridge(m.Up(0.45f), 9, 1.5f, 1.1f); }, Props, 2};
// clang-format on

struct Landmark {
  Species species;
  float station, depth, yaw, scale;
};

// Landmarks are planted without any test for room, water or slope, so their places have to be
// right as written. Sowings keep clear of them afterwards.
constexpr Landmark kLandmarks[] = {
    {kSeaGate, 0.75f, 13.5f, 14, 1.3f},
    {kSeaGate, 9.7f, 14.5f, -12, 1.1f},
    {kPagoda, 6.6f, 13.2f, 25, 0.6f},
    {kPagoda, 20.5f, 12.5f, 20, 0.7f},
    {kFall, kWaterfalls[0], 8.6f, -12, 1},
    {kFall, kWaterfalls[1], 8.6f, 12, 1},
    {kPagoda, 33.5f, 10, 30, 0.7f},
    {kPagoda, 47.7f, 13, 20, 0.8f},
    {kLongBridge, 46.8f, 10.8f, -32, 0.8f},
    {kCastle, 43.6f, 17.5f, 18, 0.62f},
    {kCastle, 55.2f, 11, -18, 0.9f},
    {kSeaGate, 51.3f, 12, 10, 0.9f},
    // The harbour village before the first inn, and the town's street beyond the last.
    {kTownHouse, -1, 3.7f, -20, 1},
    {kCottage, -1.55f, 4, -20, 1},
    {kCherryTree, -0.7f, 6.6f, 0, 1.2f},
    {kPineTree, -2.1f, 3, 0, 1.3f},
    {kTownHouse, -2.7f, 3.7f, -18, 1},
    {kPagoda, -2.2f, 11, 25, 0.8f},
    {kPineTree, -1.1f, -7, 0, 1},
    {kCottage, -0.3f, -7, -20, 0.85f},
    {kVillager, 0.1f, -7, 0, 1},
    {kTownHouse, 54.95f, 3.6f, 0, 1},
    {kTownHouse, 55.45f, 3.6f, 0, 1},
    {kMapleTree, 55.95f, 3.4f, 0, 1.2f},
    {kTownHouse, 56.45f, 3.6f, 0, 1},
    {kTownHouse, 56.95f, 3.6f, 0, 1},
    {kMapleTree, 57.5f, 3.4f, 0, 1.2f},
};

// Where a species grows: ranges of depth and of relief.
constexpr Vec2 kFront{-15, -2.2f};
// Leaves out the nearer part of the front, where tall things would be scaled down hard.
constexpr Vec2 kFarFront{-15, -6};
constexpr Vec2 kBack{6.6f, 32};
constexpr Vec2 kAnywhere{-15, 32};
constexpr Vec2 kOpenWater{-99, -1.7f};
// Overlaps the open water between -1.9 and -1.7, so both kinds of sowing can fall there.
constexpr Vec2 kShoals{-1.9f, -1.15f};
constexpr Vec2 kBeach{-0.95f, -0.6f};
constexpr Vec2 kDry{kGrassline + 0.1f, 99};
constexpr Vec2 kHills{kFoothills, 99};

struct Sowing {
  Region region;
  Species species;
  Vec2 depths;
  Vec2 reliefs;
  // Area is measured over the whole map's length, and many tries come to nothing, so this is an
  // upper limit and not a yield.
  float density;        // tries for each hundred units of area
  float clumping = -1;  // -1 grows all over, 0 on half of the land, in groves
};

// The first sown has first pick of the ground.
constexpr Sowing kSowings[] = {
    {kShore, kCottage, {-10, -6.5f}, kDry, 7, 0},
    {kShore, kSeaStack, {12, 32}, kOpenWater, 0.3f},
    {kShore, kBreaker, {13, 22}, kOpenWater, 0.8f},
    {kShore, kBreaker, {-13, -9}, {-99, -1.5f}, 3.5f},
    {kShore, kSkiff, kAnywhere, {-1.3f, -0.7f}, 2},
    {kShore, kFisher, kFarFront, {-99, -1.4f}, 1.6f},
    {kShore, kFishRack, kFarFront, {-0.9f, 0}, 1},
    {kShore, kPineTree, kBack, {-0.7f, 99}, 11},
    {kShore, kPineTree, {-12, -5.5f}, {-0.7f, 99}, 9},
    {kShore, kCherryTree, kAnywhere, kDry, 1},
    {kShore, kBoulder, kAnywhere, {-1.5f, -0.6f}, 16, 0.1f},
    {kShore, kBush, kAnywhere, kDry, 6},
    {kShore, kCrane, kAnywhere, kBeach, 3},
    {kShore, kWavelets, kAnywhere, {-99, -1.35f}, 14},
    {kShore, kFlowers, kFront, kDry, 34, -0.1f},
    {kShore, kGrass, kFront, {-0.9f, 99}, 30},

    {kFields, kCottage, kBack, kDry, 14, 0.2f},

    {kFields, kCottage, {-11, -7}, kDry, 9},
    {kFields, kTeaRows, kAnywhere, kDry, 1.5f},
    {kFields, kCherryTree, kBack, kDry, 3.5f, -0.1f},
    {kFields, kCherryTree, kFarFront, kDry, 9},
    {kFields, kGreenTree, {13, 32}, kDry, 7, 0},
    {kFields, kBamboo, {6.6f, 10}, kDry, 14, 0.3f},
    {kFields, kRiceRack, kFront, kDry, 1},
    {kFields, kHaystack, kAnywhere, kDry, 1.2f},
    {kFields, kCrane, kAnywhere, kDry, 0.6f},
    {kFields, kAzalea, kFront, kDry, 3},
    {kFields, kSeedlings, {6.6f, 18}, kHills, 45},
    {kFields, kFlowers, kFront, kDry, 26, -0.2f},
    {kFields, kGrass, kFront, kDry, 16},

    {kPass, kPeak, {15.5f, 32}, kDry, 1.6f},
    {kPass, kCrag, {7.5f, 11}, {0.6f, 2.2f}, 9},

    {kPass, kCedarTree, {7.5f, 19}, kDry, 20, -0.2f},
    {kPass, kCedarTree, {-15, -8}, kDry, 22, -0.3f},
    {kPass, kMapleTree, kBack, kDry, 2.5f},
    {kPass, kMapleTree, kFarFront, kDry, 2.5f},
    {kPass, kDeer, {-12, -4.8f}, kDry, 1.6f},
    {kPass, kBoulder, kAnywhere, {-1.7f, -0.5f}, 16},
    {kPass, kBoulder, kAnywhere, kDry, 3},
    {kPass, kBush, kAnywhere, kDry, 5},
    {kPass, kAzalea, kFront, kDry, 3},
    {kPass, kBamboo, {-15, -8.5f}, kDry, 8, 0.3f},
    {kPass, kWavelets, kFront, {-99, -1.4f}, 25},
    {kPass, kFlowers, kFront, kDry, 14, 0.1f},
    {kPass, kGrass, kFront, kDry, 34},

    {kLake, kTownHouse, {15, 32}, kDry, 30, -0.2f},
    {kLake, kMapleTree, kBack, kDry, 11},
    {kLake, kMapleTree, kFarFront, kDry, 6},
    {kLake, kPineTree, kFarFront, kDry, 3},
    {kLake, kPineTree, kBack, kDry, 4},
    {kLake, kFisher, kBack, kOpenWater, 0.5f},
    {kLake, kRedBush, kAnywhere, kDry, 7},
    {kLake, kVillager, {-7, -4.5f}, kDry, 1.6f},
    {kLake, kLilies, kAnywhere, kShoals, 10, 0},
    {kLake, kWavelets, kBack, kOpenWater, 4},
    {kLake, kReeds, kAnywhere, {-1, -0.2f}, 40},
    {kLake, kLeaves, kFront, kDry, 24},
    {kLake, kReeds, kFront, kDry, 12, 0.1f},
};

// What people have laid out in rows that follow the road.
struct Row {
  Region region;
  Species species;
  float depth, spacing, scale;
};

// A paddy's bank is 3.8 wide at its foot and the spacing is 3.75, so neighbours on a straight
// stretch just join. Rows aren't tested for room, which lets them touch.
constexpr Row kRows[] = {
    {kFields, kPaddy, -4.9f, 3.75f, 1},       {kFields, kPaddy, -7.8f, 3.75f, 1},
    {kFields, kPaddy, -10.7f, 3.75f, 1},      {kLake, kTownHouse, -7.6f, 3, 0.85f},
    {kLake, kTownHouse, -11.6f, 3.1f, 0.88f},
};

bool Within(Vec2 range, float value) {
  // Both ends count as inside; x is the lower bound and y the upper.
  return value >= range.x && value <= range.y;
}

// Far things are drawn small, which deepens the view and leaves the stations standing out. Near things
// stay under the line of sight to the road.
float ScaleAt(const Species& species, float depth) {
  // Falls from 0.8 at depth 7 through 0.625 at 12 to 0.45 at 17.
  if (depth > 0) return Lerp(0.8f, 0.45f, (depth - 7) / 10);
  // The allowed height grows by 0.48 for each unit nearer than -2.2. At depth -6 that is 1.82, so
  // a tree 3.1 high is drawn at 0.59. The floor of 0.1 avoids dividing by zero for species without
  // a height.
  return std::min(1.f, (-depth - 2.2f) * 0.48f / std::max(species.height, 0.1f));
}

class Garden {
 public:
  // The order matters: only sowings look for room, so landmarks and rows must already stand when
  // they begin.
  Garden() {
    for (const Landmark& landmark : kLandmarks) {
      const Species& species = landmark.species;
      Plant({species.draw, species.layer, Beside(landmark.station, landmark.depth), landmark.yaw,
             landmark.scale, species.radius * landmark.scale, landmark.depth > 0});
    }
    for (const Row& row : kRows) LayOut(row);
    // The sowing's index in the table seeds its groves, and all sowings draw on one generator.
    // Adding or moving an entry therefore rearranges everything sown after it.
    for (const Sowing& sowing : kSowings) Sow(sowing, float(&sowing - kSowings));
  }

  // A chunk outside the map throws std::out_of_range.
  const std::vector<Planting>& Of(int chunk) const { return chunks_.at(size_t(chunk)); }

 private:
  float Vary(float from, float to) { return from + (to - from) * float(chance_() % 100003) / 100003; }
  // Places beyond either end count towards the first or last chunk, so the index stays valid even
  // for the widened search in HasRoom.
  static int ChunkAt(float x) { return std::clamp(int((x - kWest) / kChunkWidth), 0, kChunkCount - 1); }
  void Plant(const Planting& planting) { chunks_[size_t(ChunkAt(planting.position.x))].push_back(planting); }

  void LayOut(const Row& row) {
    for (float x = kWest; x < kEast; x += row.spacing) {
      // Low noise leaves gaps in the row, so it doesn't run on unbroken.
      if (RegionAt(x) != row.region || Noise(x / 8, row.depth / 7) < -0.15f) continue;
      // The two samples lie one unit apart, so their difference is the slope itself.
      const float slope = RoadGeometry::CentreZ(x + 0.5f) - RoadGeometry::CentreZ(x - 0.5f);
      // Turns the piece along the road: a slope of 0.5 gives a yaw of about -26.6 degrees. The
      // last field says it stands in front of the road, which holds as every depth in the row
      // table is negative.
      const Planting planting{row.species.draw,
                              row.species.layer,
                              OnGround(x, RoadGeometry::CentreZ(x) + row.depth),
                              -glm::degrees(std::atan(slope)),
                              row.scale,
                              row.species.radius * row.scale,
                              false};
      if (planting.position.y > kWaterLevel && IsLevel(planting)) Plant(planting);
    }
  }

  void Sow(const Sowing& sowing, float groveSeed) {
    // A map 100 long, a depth range of 10 and a density of 7 would make 70 tries. They spread over
    // all regions, and those that miss the sowing's own are dropped below.
    const auto tries = int((kEast - kWest) * (sowing.depths.y - sowing.depths.x) * sowing.density / 100);
    for (int i = 0; i < tries; ++i) {
      const float x = Vary(kWest, kEast);
      const float depth = Vary(sowing.depths.x, sowing.depths.y);
      // The region is looked up as much as 8 units to either side, while the plant stays at x.
      // Neighbouring regions thus mingle at their border instead of ending in a line.
      if (RegionAt(x + Vary(-8, 8)) != sowing.region) continue;
      // The seed shifts the noise, so each sowing has groves in places of its own. A higher
      // clumping leaves fewer and smaller ones.
      if (Noise(x / 9 + groveSeed * 17, depth / 8) >= sowing.clumping) TryAt(sowing, x, depth);
    }
  }

  void TryAt(const Sowing& sowing, float x, float depth) {
    const Species& species = sowing.species;
    const float z = RoadGeometry::CentreZ(x) + depth;
    const float scale = ScaleAt(species, depth) * Vary(0.82f, 1.05f);
    const float radius = species.radius * scale;
    // Keeps a strip along the road clear, wider for larger things: a tuft of radius 0.2 is refused
    // from -2.2 to 6.3, a tree of radius 1 from -4 to 6.7.
    const bool onPlots = Within({(species.layer == Cover ? -2 : -3) - radius, 6.2f + radius * 0.5f}, depth);
    // The margin at the horizon grows with the radius, so things don't hang over the far edge.
    // Relief is read at the centre alone.
    if (onPlots || z > Horizon(x) - radius * 0.6f || !Within(sowing.reliefs, Relief(x, z))) return;
    const Planting planting{species.draw, species.layer, OnGround(x, z), Vary(-12, 12),
                            scale,        radius,        depth > 0};
    if (HasRoom(planting) && (!species.needsLevelGround || IsLevel(planting))) Plant(planting);
  }

  bool HasRoom(const Planting& planting) const {
    // Looks 5 units to either side, as a neighbour may belong to another chunk. Two radii that add
    // up to more than 5 could therefore be missed across chunks.
    for (int chunk = ChunkAt(planting.position.x - 5); chunk <= ChunkAt(planting.position.x + 5); ++chunk) {
      for (const Planting& other : Of(chunk)) {
        const Vec3 gap = other.position - planting.position;
        const float needed = other.radius + planting.radius;
        // Compares squares on the map, ignoring height. Things that just touch are allowed.
        if (gap.x * gap.x + gap.z * gap.z < needed * needed) return false;
      }
    }
    return true;
  }

  static bool IsLevel(const Planting& planting) {
    return std::ranges::all_of(
        std::array{Vec2(-1, -0.6f), Vec2(1, -0.6f), Vec2(-1, 0.6f), Vec2(1, 0.6f)}, [&](Vec2 corner) {
          // Tests four points around the centre, not turned with the yaw. A radius of 1.8 puts
          // them 1.53 along x and about 0.92 along z.
          const Vec2 at = Vec2(planting.position.x, planting.position.z) + corner * planting.radius * 0.85f;
          // Ground that differs by 0.1 or more at any of the points fails, which keeps broad
          // things from straddling a terrace step.
          return std::abs(OnGround(at.x, at.y).y - planting.position.y) < 0.1f;
        });
  }

  std::array<std::vector<Planting>, kChunkCount> chunks_;
  // The seed is constant and the standard fixes this generator's sequence, so its numbers don't
  // vary between runs or libraries.
  std::minstd_rand chance_{7};
};

}  // namespace

const std::vector<Planting>& PlantingsOf(int chunk) {
  // Built on the first call and kept until the program ends, so the returned references stay valid
  // and all callers see the same plantings.
  static const Garden garden;
  return garden.Of(chunk);
}
