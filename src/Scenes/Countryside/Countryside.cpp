/*
 * Assembles the open country under one "Continent" object, region by region. The map is cut into
 * chunks along x; a chunk goes to one region and gets a ground model, tap colliders and batches of
 * plantings. Models are handed to a shared DayWashScript as they are made, so that script is added
 * before the regions. Sky, road pieces and wayside come from builders kept in other source files.
 */
#include "Scenes/Countryside/Countryside.h"

#include <fmt/format.h>

#include "Audio/Scripts/RandomSoundScript.h"
#include "Platform/Physics/Collider.h"
#include "Scenes/Countryside/Ground.h"
#include "Scenes/Countryside/Plantings.h"
#include "Scenes/Match/RoadGeometry.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Scenery/ContinentOptimizationScript.h"
#include "Scripts/_Scenery/DayWashScript.h"

using namespace Terrain;

namespace {

struct LayerLook {
  Planting::Layer layer;
  const char* name;
  float sway;
  // Decides both the outline and, in front of the road, the shadow.
  bool solid;
};

constexpr LayerLook kLayers[] = {
    {Planting::Layer::Trees, "Trees", 0.018f, true},
    {Planting::Layer::Props, "Props", 0, true},
    {Planting::Layer::Cover, "Cover", 0, false},
};

float ChunkStart(int chunk) {
  return kWest + kChunkWidth * float(chunk);
}

// The chunk's middle decides, so a chunk that straddles a border still belongs to one region.
Region RegionOfChunk(int chunk) {
  return RegionAt(ChunkStart(chunk) + kChunkWidth / 2);
}

void AddTapTarget(SceneObject& parent, MeshPtr shape, const std::string& tag, const std::string& sound) {
  // A chunk without water or trees gets no object at all, rather than a collider with an empty
  // mesh.
  if (shape->indices.empty()) return;
  SceneObject& target = parent.AddChild(tag);
  target.Add<MeshCollider>(std::move(shape));
  MakeTappable(target, tag, sound);
}

MeshPtr ForestShape(int chunk) {
  return DrawnMesh(fmt::format("countryside/forest/{}", chunk), [&](MeshBuilder m) {
    for (const Planting& tree : PlantingsOf(chunk)) {
      if (tree.layer != Planting::Layer::Trees) continue;
      // One four-sided cone stands in for each tree, which keeps the collider far simpler than the
      // drawn forest.
      m.At(tree.position).Scaled(tree.scale).Up(0.8f).Lathe({{1.3f, 0}, {0.5f, 2.2f}}, 4);
    }
  });
}

void AddGround(SceneObject& parent, int chunk, DayWashScript& wash) {
  MeshRenderer& ground = AddModel(parent, fmt::format("Ground{}", chunk), Ground::Drawn(chunk));
  ground.castsShadow = false;
  ground.paleTint = 0.42f;
  wash.Cover(ground);
  AddTapTarget(ground.Object(), Ground::Land(chunk), "Continent", "fx/thud");
  AddTapTarget(ground.Object(), Ground::Water(chunk), "Ocean", "fx/splash");
  AddTapTarget(ground.Object(), ForestShape(chunk), "Foret", "fx/rustle");
}

// The two sides of the road are batched apart, since the camera sees much less of the near one.
void AddPlantings(SceneObject& parent, int chunk, bool behindRoad, DayWashScript& wash) {
  for (const LayerLook& look : kLayers) {
    // The key names the layer, chunk and side, which are the very things that select the plantings
    // below.
    const auto key = fmt::format("countryside/{}/{}/{}", look.name, chunk, behindRoad);
    const MeshPtr mesh = DrawnMesh(key, [&](MeshBuilder m) {
      for (const Planting& planting : PlantingsOf(chunk)) {
        if (planting.layer != look.layer || planting.behindRoad != behindRoad) continue;
        planting.draw(m.At(planting.position).Yaw(planting.yaw).Scaled(planting.scale));
      }
    });
    if (mesh->indices.empty()) continue;
    MeshRenderer& batch = AddModel(parent, look.name, mesh);
    batch.sway = look.sway;
    batch.outlined = look.solid;
    batch.castsShadow = look.solid && !behindRoad;  // shadows there would fall out of sight
    batch.paleTint = 0.25f;
    wash.Cover(batch);
  }
}

// The region's ground as a whole: the bank under its near edge, with bounds that hold all its scenery.
MeshPtr Bedrock(Region region, const std::vector<int>& chunks) {
  // Needs at least one chunk, and chunks that adjoin in rising order, since only the first and
  // last set the span.
  const float from = ChunkStart(chunks.front()), to = ChunkStart(chunks.back() + 1);
  return DrawnMesh(fmt::format("countryside/bedrock/{}", int(region)), [&](MeshBuilder m) {
    constexpr float kOverhang = 8;
    // Two steps for each chunk and a closing row: 4 chunks give 9 rows, with the fractions running
    // from 0 to 1.
    const int rows = int(chunks.size()) * 2 + 1;
    for (bool near : {true, false}) {
      m.Surface(rows, 2, [&](int row, int column) {
        const float x = Lerp(from - kOverhang, to + kOverhang, float(row) / float(rows - 1));
        const float z = near ? RoadGeometry::CentreZ(x) + kNearestDepth : Horizon(x) - 4;
        // Both columns share x and z, so the strip stands upright, from 0.2 to 0.05 below the
        // water level.
        return MeshBuilder::InkedPoint{{x, kWaterLevel - (column ? 0.05f : 0.2f), z}, BankInk(BandOf(0), x)};
      });
    }
  });
}

void AddRegion(SceneObject& continent, Region region, DayWashScript& wash) {
  std::vector<int> chunks;
  for (int chunk = 0; chunk < kChunkCount; ++chunk) {
    if (RegionOfChunk(chunk) == region) chunks.push_back(chunk);
  }
  MeshRenderer& bedrock = AddModel(continent, fmt::format("Region{}", region + 1), Bedrock(region, chunks));
  bedrock.castsShadow = false;
  // The scenery is a sibling of the bedrock, not its child, while the ground hangs under the
  // bedrock. The optimization script sits on the bedrock and reaches the scenery through its
  // reference.
  SceneObject& decorations = continent.AddChild(fmt::format("Decors_Journee{}", region + 1));
  for (int chunk : chunks) {
    AddGround(bedrock.Object(), chunk, wash);
    for (bool behindRoad : {true, false}) AddPlantings(decorations, chunk, behindRoad, wash);
  }
  auto& optimization = bedrock.Object().Add<ContinentOptimizationScript>();
  optimization.journee = decorations;
  // Counts from 1, in step with the object names above.
  optimization.journeeid = region + 1;
  optimization.bateaux = AddLife(decorations, region);
}

}  // namespace

void MakeTappable(SceneObject& object, std::string tag, const std::string& sound) {
  object.tag = std::move(tag);
  object.Add<AudioSource>();
  object.Add<RandomSoundScript>(AudioClip::Variants(sound));
}

void BuildCountryside(MatchScene& scene) {
  SceneObject& continent = scene.plateau.Object().AddChild("Continent");
  DayWashScript& wash = continent.Add<DayWashScript>();
  for (size_t i = 0; i < kInns.size(); ++i) wash.inns[i] = RoadGeometry::StationPosition(kInns[i]).x;
  for (Region region : {kShore, kFields, kPass, kLake}) AddRegion(continent, region, wash);
  AddSky(continent.AddChild("Sky"));
  AddRoadPieces(continent.AddChild("RouteColliders"));
  AddWayside(continent.AddChild("Wayside"), scene);
}
