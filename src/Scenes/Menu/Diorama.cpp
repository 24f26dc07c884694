/*
 * Builds the 3D backdrop of the menu. The Draw functions fill meshes through a MeshBuilder, and
 * BuildDiorama hangs the results under one "Diorama" object that carries the gyroscope script,
 * while the camera stays outside it. Walkers, boats and petals are added as separate objects
 * because they move. The village mesh, the walkers' circle and the petals all start from kIsland,
 * so the island can be moved without pulling them apart, except for the bridge, whose place is
 * written out by hand.
 */
#include <cmath>
#include <numbers>

#include "Platform/Animation/Animator.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scenes/Menu/MenuScene.h"
#include "Scenes/Models/Kit.h"
#include "Scenes/Models/Models.h"
#include "Scripts/_Menu/GyroscopeDioramaScript.h"

using namespace Palette;

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// The height of an island's top above the sea. It is both the y of the island centres and the
// depth DrawIsland goes down, so the shore meets the water at 0.
constexpr float kLandHeight = 0.6f;
// Shared by the drawn path, the gate over it and the walkers, who would leave the path if one of
// them used another radius.
constexpr float kPathRadius = 5.4f;
constexpr Vec3 kIsland{5.6f, kLandHeight, 0};
constexpr Vec3 kFarmIsland{17.5f, kLandHeight, 9};
constexpr Color kSky = Rgb(0xF5DFC0);

// The pen stands on its top.
void DrawIsland(MeshBuilder m, float radius) {
  // From a pen at 0.6 this comes to y 0.02, just over the ripples at 0.01 and the sea at 0; flat
  // discs at one height would flicker through each other.
  m.Up(-kLandHeight + 0.02f).Ink(kShallows).Disc(radius + 1.9f, 28);
  // Sand rises 0.4 from the sea and the green rim takes the last 0.2. Both have the radius + 0.2
  // where they meet, which leaves no gap.
  m.Up(-kLandHeight).Ink(kSand).Cone(radius + 1, radius + 0.2f, kLandHeight - 0.2f, 28);
  m.Up(-0.2f).Ink(kLeaf, kRice).Cone(radius + 0.2f, radius, 0.2f, 28);
  // Two places for each unit of radius, rounded down: a radius of 4.6 gives 9, and about 60 in 100
  // of them get a rock.
  for (const MeshBuilder& shore : m.Up(-kLandHeight).Around(int(radius * 2), radius + 0.9f)) {
    if (m.Chance(0.6f)) Kit::Rock(shore.At(m.Vary(-0.8f, 0.8f), 0, 0), m.Vary(0.25f, 0.6f));
  }
  for (const MeshBuilder& edge : m.Around(int(radius * 3), radius - 0.4f)) {
    m.Chance(0.5f) ? Kit::Tuft(edge) : Kit::Flowers(edge, m.Pick({kSnow, kBlossom, kGold}));
  }
}

void DrawVillage(MeshBuilder m) {
  DrawIsland(m, 7);
  // The path is what the smaller green disc leaves of the sand one: a ring from 4.6 to 6.2, with
  // kPathRadius in its middle.
  m.Up(0.02f).Ink(kSand).Disc(kPathRadius + 0.8f, 28);
  m.Up(0.04f).Ink(kRice).Disc(kPathRadius - 0.8f, 28);
  // A mound 0.9 high; the pagoda below shares its centre and stands at that height.
  m.At(0.4f, 0, 1.6f).Ink(kLeaf, kRice).Cone(2.9f, 2.2f, 0.9f, 12);
  Kit::Pagoda(m.At(0.4f, 0.9f, 1.6f).Yaw(18).Scaled(1.35f), 4);
  Kit::TownHouse(m.At(-2.5f, 0, -1.6f).Yaw(28).Scaled(0.95f));
  Kit::BlossomTree(m.At(3, 0, -1.2f).Scaled(1.35f));
  Kit::BlossomTree(m.At(-3.4f, 0, 2.2f).Scaled(1.6f));
  Kit::Pine(m.At(3.4f, 0, 2.4f).Scaled(1.6f));
  Kit::Parasol(m.At(1.6f, 0, -3), 1, 2);
  Kit::Bench(m.At(0.7f, 0, -3.4f), 1.6f);
  Kit::StoneLantern(m.At(-0.9f, 0, -3.9f));
  // The order matters: the pen turns first and then steps out along its new forward axis, which
  // lands it on the path, and the last yaw turns the gate on the spot.
  Kit::Gate(m.Yaw(-128).At(0, 0, kPathRadius).Yaw(90).Scaled(1.25f));
  Kit::Banner(m.At(5.2f, 0, -4.1f), kVermilion);
  Kit::Bamboo(m.At(-6.3f, 0, 2));
}

void DrawNeighbours(MeshBuilder m) {
  const MeshBuilder farm = m.At(kFarmIsland);
  DrawIsland(farm, 4.6f);
  Kit::Cottage(farm.At(0.4f, 0, 0).Yaw(24).Scaled(1.2f));
  Kit::Maple(farm.At(-1.4f, 0, 3).Scaled(1.5f));
  Kit::Cedar(farm.At(3, 0, 2).Scaled(1.3f));
  Kit::Haystack(farm.At(2, 0, -2.8f));
  // Lies on the line between the two island centres. That line runs 11.9 in x and 9 in z, about 37
  // degrees, and 6.9 along x from kIsland gives z 5.2. Moving either island means working out
  // these numbers again.
  Kit::Bridge(m.At(12.5f, kLandHeight - 0.1f, 5.2f).Yaw(-37), 4.6f, 1.5f, 0.6f);

  const MeshBuilder grove = m.At(-27, kLandHeight, 14);
  DrawIsland(grove, 4);
  for (const MeshBuilder& tree : grove.Around(3, 2)) Kit::Pine(tree.Scaled(m.Vary(1.1f, 1.6f)));

  Kit::Rock(m.At(10.4f, 0, -8.6f), 0.55f);
  Kit::Crane(m.At(9.2f, 0, -9.2f).Yaw(-120));
}

void DrawHorizon(MeshBuilder m) {
  const MeshBuilder peak = m.At(14, 0, 110);
  peak.Ink(Tint(kSea, 0.3f), kIndigo).Lathe({{46, 0}, {28, 5.5f}, {16, 12}, {9.4f, 17}}, 16);
  // Starts at the ring where the rock profile ends, {9.4, 17}, so the two surfaces join.
  peak.Ink(kSnow).Lathe({{9.4f, 17}, {3.4f, 22.5f}, {0, 22.6f}}, 16);
  for (const MeshBuilder& tongue : peak.Up(17.1f).Around(16, 9.4f)) {
    const float length = m.Vary(1.4f, 3);
    // A tongue of snow hangs down the slope. The rock below widens by 6.6 over a drop of 5, or
    // 1.32 a unit; 1.35 and the extra 0.3 keep the tip just outside it. At length 2 the tip is 3
    // units out.
    tongue.Ink(kSnow).Sheet({{-1.8f, 0, 0}, {1.8f, 0, 0}, {0, -length, length * 1.35f + 0.3f}});
  }
  for (const MeshBuilder& hill : m.At(0, 0, 72).Row(13, 190)) {
    hill.At(m.Vary(-4, 4), 0, m.Vary(-8, 8))
        .Scaled(1, 1, 0.4f)
        .Ink(Tint(kPine, 0.45f), m.Pick({kPine, kLeaf, kSea}))
        .Dome(m.Vary(9, 15), m.Vary(2.5f, 6), 12);
  }
}

void DrawSea(MeshBuilder m) {
  m.Ink(Tint(kSea, 0.12f)).Disc(110, 24);
  for (int ripple = 0; ripple < 150; ++ripple) {
    m.At(m.Vary(-42, 42), 0.01f, m.Vary(-14, 50))
        .Scaled(m.Vary(0.6f, 1.8f), 1, 0.07f)
        .Ink(kShallows)
        .Disc(1, 6);
  }
}

void DrawSky(MeshBuilder m) {
  // The two lowest heights share a colour, so the sky stays even up to 8 and changes above that.
  const std::array<std::pair<float, Color>, 4> bands{
      {{-10, kGlow}, {8, kGlow}, {22, Tint(kBlossom, 0.25f)}, {42, kSea}}};
  m.Surface(2, int(bands.size()), [&](int side, int band) {
    const auto [height, ink] = bands[size_t(band)];
    return MeshBuilder::InkedPoint{{side ? 180 : -180, height, 134}, ink};
  });
  // Discs are drawn lying flat, so the pitch stands this one up to face the camera. At z 130 it is
  // in front of the sky surface at 134.
  m.At(53, 10, 130).Pitch(-90).Ink(kVermilion).Disc(8, 40);
  for (const Vec3& at :
       {Vec3(-34, 17, 90), Vec3(-4, 12, 80), Vec3(34, 14, 86), Vec3(62, 20, 95), Vec3(-66, 12, 85)}) {
    for (int band = 0; band < 3; ++band) {
      // Each strip of a cloud is 0.9 higher and one unit farther back than the last, so
      // overlapping strips never share a depth.
      m.At(at + Vec3(m.Vary(-4, 4), float(band) * 0.9f, float(band)))
          .Pitch(-90)
          .Scaled(m.Vary(6, 10), 1, 0.6f)
          .Ink(kSnow)
          .Disc(1, 20);
    }
  }
}

void AddFlat(SceneObject& diorama, const std::string& name, const Drawing& draw) {
  MeshRenderer& flat = AddModel(diorama, name, DrawnMesh("menu/" + name, draw));
  flat.outlined = flat.castsShadow = false;
  // The name decides the shading as well as the mesh key, so renaming "Sea" would leave the water
  // unlit.
  flat.lit = name == "Sea";
}

void AddWalker(SceneObject& diorama, std::string_view name, Color sash, float lead) {
  SceneObject& walker = diorama.AddChild(std::string(name));
  SceneObject& model = walker.AddChild("Model");
  // The model has to be built before its renderer and animator can be fetched. That inner animator
  // plays the walk, while the one on the parent carries the figure round the path.
  Models::Traveller(name).build(model);
  model.Find<Renderer>("MESH/MESHRENDERER")->color = sash;
  model.Get<Animator>()->Default("towalk", true);
  walker.Add<Animator>().Loop(26, [&walker, lead](float t) {
    // The lead is a share of a full turn: 0.3 puts a walker 108 degrees ahead, and a negative lead
    // puts one behind.
    const float angle = (t + lead) * kTurn;
    const Vec3 outward{std::sin(angle), 0, -std::cos(angle)};
    walker.SetLocalPosition(kIsland + outward * kPathRadius);
    // The facing is the derivative of outward, hence the tangent of the circle. At angle 0 outward
    // is (0, 0, -1) and the walker looks along +x.
    walker.SetLocalRotation(LookRotation({-outward.z, 0, outward.x}));
  });
}

void AddBoat(SceneObject& diorama, Vec3 mooring, float yaw) {
  SceneObject& boat =
      AddModel(diorama, "Boat", DrawnMesh("menu/boat", [](MeshBuilder m) { Kit::Boat(m, true); })).Object();
  boat.Add<Animator>().Loop(5, [&boat, mooring, yaw](float t) {
    // The mooring's x shifts the phase, so the boats at -1.5 and 1 rock 2.5 radians apart. Height
    // and pitch use the same swell and peak together.
    const float swell = std::sin(t * kTurn + mooring.x);
    boat.SetLocalPosition(mooring + kUp * 0.05f * swell);
    boat.SetLocalRotation(Euler(3 * swell, yaw, 0));
  });
}

SceneObject& AddPetals(SceneObject& diorama) {
  return diorama.AddChild("Petals", kIsland + Vec3(3, 6, -3))
      .Add<ParticleSystem>(ParticleSystem::Settings{.rate = 7,
                                                    .lifetime = {5, 8},
                                                    .size = {0.14f, 0.24f},
                                                    .area = {7, 1.5f, 4},
                                                    .velocity = {-1.1f, -0.7f, -0.2f},
                                                    .spread = {0.3f, 0.2f, 0.3f},
                                                    .startColor = kBlossom,
                                                    .endColor = WithAlpha(kSnow, 0.2f)})
      .Object();
}

void AddCamera(SceneObject& root) {
  Camera& camera = root.AddChild("Main Camera", {0, 8.5f, -29}).Add<Camera>();
  camera.Object().LookAt({0, 3.9f, 0});
  camera.background = kSky;
  camera.haze = {50, 330};
  camera.farPlane = 300;
  camera.shadowDistance = 50;
}

}  // namespace

void BuildDiorama(MenuScene& scene) {
  AddCamera(scene.root);
  SceneObject& diorama = scene.root.AddChild("Diorama");
  GyroscopeDioramaScript& tilt = diorama.Add<GyroscopeDioramaScript>();
  tilt.offsetX = 2;
  tilt.offsetY = 5;

  AddFlat(diorama, "Sky", DrawSky);
  AddFlat(diorama, "Sea", DrawSea);
  AddModel(diorama, "Horizon", DrawnMesh("menu/horizon", DrawHorizon)).castsShadow = false;
  AddModel(diorama, "Village", DrawnMesh("menu/village", DrawVillage), kIsland);
  AddModel(diorama, "Neighbours", DrawnMesh("menu/neighbours", DrawNeighbours));
  AddBoat(diorama, {-1.5f, 0, 24}, 160);
  AddBoat(diorama, {1, 0, -10.4f}, 15);

  constexpr std::array kWalkers{"Ostrane", "Pellardin", "Lunedrix", "Corvesti", "Brevanco"};
  constexpr std::array kLeads{0.04f, -0.03f, -0.2f, 0.3f, 0.58f};
  // Name, sash colour and lead are matched by index, and the name also picks the model; a further
  // walker needs an entry in each array.
  for (size_t i = 0; i < kWalkers.size(); ++i) AddWalker(diorama, kWalkers[i], kPlayers[i], kLeads[i]);

  scene.menu.dioramaPanel = diorama;
  scene.menu.GBtoDestroy.push_back(AddPetals(diorama));
}
