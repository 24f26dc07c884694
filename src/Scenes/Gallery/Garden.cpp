/*
 * Builds a round island garden with sea, hills, a circular path and a walker. Build makes the
 * scenery and returns its two rings, while the walker, the camera and a console for buttons are
 * separate pieces that a caller adds as needed. OnPath ties them together: it turns a fraction of
 * a lap into a place, and both the rings and the walker are set out by it. The Draw functions make
 * the meshes, with heights counted from the path's ground at about 0.
 */
#include "Scenes/Gallery/Garden.h"

#include <fmt/format.h>

#include <cmath>

#include "Platform/Animation/Animator.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Scenes/Models/Kit.h"
#include "Scenes/Models/Models.h"

using namespace Palette;

namespace Garden {
namespace {

constexpr float kRadius = 16;
constexpr float kSeaLevel = -0.6f;

struct Thing {
  const char* name;
  void (*draw)(MeshBuilder);
};

const Thing kInnerThings[] = {
    {"Blossom", [](MeshBuilder m) { Kit::BlossomTree(m.Scaled(1.2f)); }},
    {"Lantern", Kit::StoneLantern},
    {"Cottage", Kit::Cottage},
    {"Parasol", [](MeshBuilder m) { Kit::Parasol(m, 1, 2); }},
    {"Maple", [](MeshBuilder m) { Kit::Maple(m.Scaled(1.2f)); }},
    {"Crane", Kit::Crane},
    {"House", Kit::TownHouse},
    {"Banner", [](MeshBuilder m) { Kit::Banner(m, kVermilion); }},
};

// Low, so that they hide nobody from a camera outside the ring.
const Thing kOuterThings[] = {
    {"Bush", [](MeshBuilder m) { Kit::Bush(m.Scaled(1.3f), kBlossom); }},
    {"Deer", Kit::Deer},
    {"Haystack", Kit::Haystack},
    {"Lantern", Kit::StoneLantern},
    {"Pine", [](MeshBuilder m) { Kit::Pine(m.Scaled(0.8f)); }},
    {"Bench", [](MeshBuilder m) { Kit::Bench(m, 1.6f); }},
    {"Pig", Kit::Pig},
};

// Stacks the layers from the bottom up: shallows just over the sea, a sand cone from -0.6 to -0.2,
// grass from there to -0.04, a sand disc at -0.02 and a smaller grass disc at 0. The path is the
// sand left showing between the last disc and the grass outside, 2.2 wide around kPathRadius.
// Changing one height can bury the layer above it.
void DrawIsland(MeshBuilder m) {
  m.Up(kSeaLevel + 0.02f).Ink(kShallows).Disc(kRadius + 2.4f, 48);
  m.Up(kSeaLevel).Ink(kSand).Cone(kRadius + 1.2f, kRadius + 0.2f, 0.4f, 48);
  m.Up(-0.2f).Ink(kLeaf, kRice).Cone(kRadius + 0.2f, kRadius, 0.16f, 48);
  m.Up(-0.02f).Ink(kSand).Disc(kPathRadius + 1.1f, 48);
  m.Ink(kRice).Disc(kPathRadius - 1.1f, 48);
  m.Ink(kLeaf, kRice).Cone(3.2f, 2.4f, 0.8f, 14);
  // Stands at 0.8, the top of the hill drawn just before.
  Kit::Pagoda(m.Up(0.8f).Yaw(18).Scaled(1.3f), 4);
  for (const MeshBuilder& shore : m.Up(kSeaLevel).Around(26, kRadius + 1.1f))
    Kit::Rock(shore.At(m.Vary(-1, 1), 0, 0), m.Vary(0.3f, 0.7f));
  for (const float radius : {kPathRadius - 1.6f, kPathRadius + 1.7f, kRadius - 1}) {
    // Four spots per unit of radius keep the spacing the same on each circle, about 1.6; the
    // circle of radius 15 gets 60.
    for (const MeshBuilder& spot : m.Around(int(radius * 4), radius)) {
      const MeshBuilder pen = spot.At(m.Vary(-0.5f, 0.5f), -0.04f, m.Vary(-0.3f, 0.3f));
      m.Chance(0.5f) ? Kit::Tuft(pen) : Kit::Flowers(pen, m.Pick({kSnow, kBlossom, kGold}));
    }
  }
}

// The banks stand 84 from the centre, within the sea's disc of 110, so that their feet meet water.
// They are squeezed to half along one axis, which makes them long ridges instead of round domes.
void DrawSurroundings(MeshBuilder m) {
  for (const MeshBuilder& bank : m.Around(22, 84)) {
    bank.At(0, 0, m.Vary(-8, 8))
        .Scaled(1, 1, 0.5f)
        .Ink(Tint(kPine, 0.45f), m.Pick({kPine, kLeaf, kSea}))
        .Dome(m.Vary(13, 20), m.Vary(4, 11), 12);
  }
  for (const MeshBuilder& mooring : m.Yaw(25).Around(5, 34)) Kit::Boat(mooring.At(0, 0, m.Vary(-4, 8)), true);
}

void DrawSea(MeshBuilder m) {
  m.Ink(Tint(kSea, 0.12f)).Disc(110, 24);
  for (int ripple = 0; ripple < 260; ++ripple) {
    // A six-sided disc squeezed to a tenth becomes a thin streak, raised by 0.01 to stay clear of
    // the water's surface.
    m.At(m.Vary(-60, 60), 0.01f, m.Vary(-60, 60))
        .Scaled(m.Vary(0.6f, 1.8f), 1, 0.1f)
        .Ink(kShallows)
        .Disc(1, 6);
  }
}

SceneObject& AddRing(SceneObject& stage, std::string name, std::span<const Thing> things, int count,
                     float radius) {
  SceneObject& ring = stage.AddChild(std::move(name));
  for (int i = 0; i < count; ++i) {
    // Goes round the table again when the count exceeds it: 21 places for seven outer things give
    // three of each, while the eight inner ones appear once.
    const Thing& thing = things[size_t(i) % things.size()];
    const Vec3 place = OnPath(float(i) / float(count)) * (radius / kPathRadius);
    // The name makes the mesh's key, so a name used in both tables, such as "Lantern", has to mean
    // the same drawing. Each thing is turned to face the centre, which needs a radius above zero.
    AddModel(ring, thing.name, DrawnMesh(fmt::format("garden/{}", thing.name), thing.draw), place)
        .Object()
        .SetLocalRotation(LookRotation(-place));
  }
  return ring;
}

}  // namespace

// A lap starts at the -z side, nearest to a camera that looks along z from there, and a quarter
// turn leads to -x. Whole turns come back to the same place.
Vec3 OnPath(float turns, float height) {
  return Euler(0, 360 * turns, 0) * kForward * -kPathRadius + kUp * height;
}

std::vector<Ref<SceneObject>> Build(SceneObject& stage) {
  MeshRenderer& sea = AddModel(stage, "Sea", DrawnMesh("garden/sea", DrawSea), kUp * kSeaLevel);
  sea.outlined = sea.castsShadow = false;
  AddModel(stage, "Surroundings", DrawnMesh("garden/surroundings", DrawSurroundings), kUp * kSeaLevel)
      .castsShadow = false;
  // Stays at height 0 because its drawing already includes the sea level, while the sea and the
  // surroundings are drawn from 0 and lowered as models.
  AddModel(stage, "Island", DrawnMesh("garden/island", DrawIsland));
  return {AddRing(stage, "InnerRing", kInnerThings, 8, 5.3f),
          AddRing(stage, "OuterRing", kOuterThings, 21, 13)};
}

SceneObject& AddWalker(SceneObject& stage) {
  SceneObject& walker = stage.AddChild("Walker", OnPath(0));
  // The figure is a child with its own animator for the steps, so the walker's animator can carry
  // it along the path without the two getting in each other's way.
  SceneObject& model = walker.AddChild("Model");
  Models::Traveller("Ostrane").build(model);
  model.Find<Renderer>("MESH/MESHRENDERER")->color = kIndigo;
  model.Get<Animator>()->Default("towalk", true);
  walker.Add<Animator>().Loop(28, [&walker](float t) {
    walker.SetLocalPosition(OnPath(t));
    // The yaw follows the path's direction: at t = 0 the walker moves towards -x, which is a yaw
    // of -90. At t = 1 place and heading are those of the start, so the loop has no jump.
    walker.SetLocalRotation(Euler(0, 360 * t - 90, 0));
  });
  return walker;
}

Camera& AddCamera(SceneObject& parent, Vec3 position) {
  Camera& camera = parent.AddChild("Garden Camera", position).Add<Camera>();
  camera.depth = 1;
  camera.background = Tint(kGlow, 0.7f);
  camera.haze = {40, 260};
  camera.shadowDistance = 56;
  return camera;
}

// Returns the row, ready for the caller's buttons. It starts at 432, which is 16 past the label's
// end at 36 + 380.
SceneObject& AddConsole(SceneObject& panel, Ui::Name about) {
  SceneObject& card = Ui::AddCard(panel, "Console", Place::BottomBand(0, 104));
  Ui::AddLabel(card, "About", Place::Left(36, 0, 380, 64), about, Align::Left);
  SceneObject& row = Ui::AddRow(card, "Buttons", Place::Fill(432, 24, 32, 24), 12);
  row.Get<LayoutRow>()->alignment = 1;
  return row;
}

}  // namespace Garden
