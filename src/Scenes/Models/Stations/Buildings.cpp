/*
 * Draws each kind of station building from MeshBuilder shapes and keeps the table that ties a kind
 * to its object name, colour, drawing and vapour point. A caller finds a row through BuildingOf or
 * AllBuildings and runs its draw function on a builder centred on the plot, with the road toward
 * -z. Each piece takes its builder by value, so moving m inside a helper does not shift the
 * caller's place. Some positions appear both in a drawing and in the table or header, and the two
 * have to move together.
 */
#include "Scenes/Models/Stations/Buildings.h"

#include "Platform/Core/Log.h"

using namespace Palette;
using namespace Kit;

namespace {

// A railing along x.
void Railing(MeshBuilder m, float length, Color wood) {
  // The post count follows the length, so gaps stay under 0.55: a length of 1.8 gives int(3.27) +
  // 2 = 5 posts, and 3.8 gives 8. The + 2 leaves two end posts on even the shortest railing.
  for (auto post : m.Row(int(length / 0.55f) + 2, length)) post.Ink(wood).Rod({}, {0, 0.5f, 0}, 0.05f);
  m.Up(0.46f).Ink(wood).Box(length + 0.2f, 0.08f, 0.1f);
}

// Stands four posts at x = ±width / 2 and z = ±depth / 2, with their feet at the builder's own
// height. The caller lifts the builder to start them on a deck, and picks a height that meets the
// roof: MountainDeck has 1.6 + 1.35 = 2.95, just inside a roof set at 2.9.
void Posts(MeshBuilder m, float width, float height, float depth, Color wood) {
  for (float z : {-depth / 2, depth / 2}) {
    for (auto post : m.At(0, 0, z).Row(2, width)) post.Ink(wood).Box(0.14f, height, 0.14f);
  }
}

void Inn(MeshBuilder m) {
  m = m.At(0, 0, 0.5f);
  m.Ink(kStone).Box(5.1f, 0.2f, 3.3f);
  Steps(m.At(0, 0, -1.65f), 1.8f, 0.2f, 2);
  // Heights from here on count from the top of the plinth. The steps come before this line because
  // they climb the same 0.2 from the ground.
  m = m.Up(0.2f);
  TimberWalls(m, 4.7f, 1.9f, 2.7f);
  m.At(0, 0, -1.4f).Ink(kMaple, kGlow).Panel(1.4f, 1.5f);
  Curtain(m.At(0, 1.5f, -1.46f), 1.6f, 0.7f, kVermilion);
  for (auto side : m.BothSides()) Lattice(side.At(1.55f, 0.6f, -1.35f), 1.1f, 0.7f);
  m.Up(1.9f).Ink(kTile).Striped(Tint(kTile, 0.16f)).Roof(5.8f, 3.7f, 1.1f, 3);
  for (auto hook : m.At(0, 1.88f, -1.8f).Row(4, 4.6f)) PaperLantern(hook.Scaled(1.35f));
  // The upper storey starts 2.25 above the plinth, 0.35 over the lower walls' top at 1.9. The
  // lower roof, set at that top, fills the step between them.
  m = m.At(0, 2.25f, 0.1f);
  TimberWalls(m, 3.7f, 1.55f, 1.9f);
  for (auto window : m.At(0, 0.55f, -0.95f).Row(3, 2.4f)) Lattice(window, 0.9f, 0.7f);
  m.At(0, 0.05f, -1.15f).Ink(kPlank).Box(3.9f, 0.1f, 0.45f);
  Railing(m.At(0, 0.1f, -1.35f), 3.8f, kVermilion);
  TiledRoof(m.Up(1.55f), 4.9f, 3, 1.3f);
  for (auto side : m.BothSides()) PaperLantern(side.At(2.25f, 1.62f, -1.35f).Scaled(1.2f), kGold);
}

void Stall(MeshBuilder m) {
  m.Ink(kCedar, kPlank).Box(2.9f, 0.6f, 0.6f);
  for (auto ware : m.Up(0.6f).Row(6, 2.4f)) {
    ware = ware.Ink(m.Pick({kVermilion, kGold, kSea, kRice, kBlossom, kIndigo}));
    if (m.Chance(0.5f)) {
      // The pairs are radius and height; the last radius of 0 closes the top of the jar.
      ware.Lathe({{0.1f, 0}, {0.18f, 0.14f}, {0.07f, 0.3f}, {0.1f, 0.36f}, {0, 0.36f}}, 6);
    } else {
      ware.AnyYaw().Box(0.28f, m.Vary(0.14f, 0.3f), 0.24f);
    }
  }
}

void Shop(MeshBuilder m) {
  const MeshBuilder house = m.At(0, 0, 0.7f);
  TimberWalls(house, 3.3f, 2.5f, 2);
  house.At(0, 0, -1.05f).Ink(kTimber, kMaple).Panel(2.7f, 1.9f);
  TiledRoof(house.Up(2.5f), 4.1f, 2.6f, 1, kSlate);
  const MeshBuilder awning = m.At(0, 2.25f, -0.35f);
  int stripe = 0;
  for (auto cloth : awning.Row(9, 3.2f)) {
    // Even strips are plum, so with nine of them both outer edges are plum. They stand 3.2 / 8 =
    // 0.4 apart, which is also their width, so another count or span would open gaps or make them
    // overlap.
    cloth = cloth.Ink(stripe++ % 2 ? kSnow : kPlum);
    cloth.Pitch(-24).At(0, 0, -0.55f).Box(0.4f, 0.04f, 1.15f);
    // The valance uses the untilted cloth, so it hangs plumb. Its offset follows the tilted
    // strip's front edge, 1.125 out along a 24 degree slope: about 0.46 down and 1.03 forward.
    // Change the pitch or depth above and this must follow.
    cloth.At(0, -0.42f, -1.04f)
        .Slab({{-0.2f, 0}, {0.2f, 0}, {0.2f, -0.16f}, {0, -0.26f}, {-0.2f, -0.16f}}, 0.03f);
  }
  for (auto pole : m.At(0, 0, -1.35f).Row(2, 3.5f)) pole.Ink(kTimber).Rod({}, {0, 1.85f, 0}, 0.06f);
  Stall(m.At(0, 0, -1.2f));
  Banner(m.At(2.15f, 0, -0.9f), kPlum);
  Barrel(m.At(-2.05f, 0, -0.3f));
  Barrel(m.At(2.1f, 0, 0.1f));
}

void Temple(MeshBuilder m) {
  const MeshBuilder hall = m.At(0, 0, 1.1f);
  hall.Ink(kSlate, kStone).Taper({3.7f, 2.7f}, {3.4f, 2.4f}, 0.6f);
  Steps(hall.At(0, 0, -1.2f), 1.3f, 0.6f, 3);
  const MeshBuilder floor = hall.Up(0.6f);
  floor.Ink(kSnow).Box(2.4f, 1.6f, 1.5f);
  floor.At(0, 0, -0.77f).Ink(kGold, kGlow).Panel(0.9f, 1.2f);
  for (auto pillar : floor.At(0, 0, -0.9f).Row(4, 2.7f)) pillar.Ink(kVermilion).Cylinder(0.1f, 1.6f, 6);
  floor.Up(1.35f).Ink(kVermilion).Box(2.9f, 0.2f, 1.95f);
  floor.Up(1.55f).Ink(kGold).Striped(Shade(kGold, 0.14f)).Roof(4.3f, 3.1f, 1, 1.2f);
  // This box ends at 2 + 0.8 = 2.8 and the roof over it sits at 2.75, so the two overlap and no
  // gap shows.
  floor.Up(2).Ink(kVermilion).Box(1.5f, 0.8f, 1.1f);
  floor.At(0, 2.3f, -0.57f).Ink(kSnow).Panel(1.1f, 0.3f);
  floor.Up(2.75f).Ink(kGold).Striped(Shade(kGold, 0.14f)).Roof(2.8f, 2.3f, 0.95f, 0.05f);
  floor.Up(3.6f).Ink(kGlow).Lathe({{0.1f, 0}, {0.06f, 0.25f}, {0.16f, 0.38f}, {0, 0.75f}}, 6);
  Gate(m.At(0, 0, -1.45f).Scaled(0.95f));
  for (auto side : m.BothSides()) StoneLantern(side.At(1.7f, 0, -0.9f));
}

void Spring(MeshBuilder m) {
  const MeshBuilder pool = m.At(kSpringPool).Scaled(1.25f, 1, 0.9f);
  pool.Ink(kSea, Tint(kShallows, 0.35f)).Lathe({{1.4f, 0}, {0, 0.01f}}, 12);
  // Both points share one height, so each ripple is a flat ring 0.04 wide. Lifting it by 0.02
  // clears the water, which rises 0.01 toward its middle.
  for (float radius : {0.35f, 0.7f}) pool.Up(0.02f).Ink(kSnow).Lathe({{radius + 0.04f, 0}, {radius, 0}}, 12);
  // The rocks stand at 1.42, just outside the water's radius of 1.4, and hide its edge, which
  // would otherwise hang 0.3 above the ground.
  for (auto place : pool.Up(-0.25f).Around(13, 1.42f)) Rock(place, m.Vary(0.36f, 0.48f));
  Rock(m.At(-1.2f, 0.2f, 1.2f), 1.05f);
  Rock(m.At(-0.1f, 0.1f, 1.4f), 0.8f);
  m.Ink(kRice).Rod({-1.1f, 1.15f, 0.9f}, {-0.7f, 1, 0.2f}, 0.08f, 6);
  // The stream begins exactly at the end of the pipe and stops at y = 0.3, the height of
  // kSpringPool.
  m.Ink(kSnow).Tube({{-0.7f, 1, 0.2f}, {-0.62f, 0.8f, 0.08f}, {-0.6f, 0.3f, 0.04f}}, 0.05f, 0.08f);
  const MeshBuilder hut = m.At(1.5f, 0, 1.2f).Yaw(18);
  TimberWalls(hut, 1.4f, 1.5f, 1.1f);
  Curtain(hut.At(0, 1.3f, -0.61f), 1.1f, 0.75f, kSea);
  TiledRoof(hut.Up(1.5f), 2.1f, 1.7f, 0.65f, kCedar);
  Barrel(m.At(2.1f, 0, -0.7f).Scaled(0.8f, 0.55f, 0.8f));
}

void Farm(MeshBuilder m) {
  const MeshBuilder house = m.At(-0.5f, 0, 0.9f);
  TimberWalls(house, 3, 1.45f, 1.9f);
  house.At(-0.5f, 0, -1).Ink(kTimber).Panel(0.8f, 1.15f);
  Lattice(house.At(0.7f, 0.55f, -0.95f), 0.7f, 0.5f);
  ThatchedRoof(house.Up(1.55f), 3.9f, 2.9f, 2.2f);
  // 3.75 is the thatch's base at 1.55 plus its rise of 2.2. The two rods of a pair lean opposite
  // ways about that point, so they cross on the ridge.
  for (auto rafter : house.Up(3.75f).Row(4, 1.9f)) {
    for (float lean : {-35.f, 35.f}) rafter.Pitch(lean).Ink(kTimber).Rod({0, -0.3f, 0}, {0, 0.36f, 0}, 0.05f);
  }
  Haystack(m.At(2, 0, 1).Scaled(1.2f));
  m.At(kPigPen).Up(0.03f).Ink(Tint(kCedar, 0.35f)).Disc(1.05f, 6);
  // A hexagon whose sides lie 0.92 from its centre has sides of 2 × 0.92 × tan 30° = 1.06, so
  // panels of 1.05 just about close the pen. It stays empty here, since the pigs move and need an
  // object of their own.
  for (auto side : m.At(kPigPen).Around(6, 0.92f)) Fence(side.Scaled(1, 0.7f, 1), 1.05f);
  for (float z : {-1.4f, -0.85f}) {
    m.At(-1.1f, 0, z).Ink(kCedar).Taper({1.9f, 0.45f}, {1.8f, 0.25f}, 0.1f);
    for (auto crop : m.At(-1.1f, 0.08f, z).Row(4, 1.4f))
      crop.Ink(z < -1 ? kMaple : kRice).Dome(0.18f, 0.24f, 6);
  }
}

void TeaBench(MeshBuilder m) {
  m.At(0, 0.01f, -0.5f).Ink(Tint(kBlossom, 0.2f)).Box(3, 0.02f, 1.9f);
  BlossomTree(m.At(1.3f, 0, 1.1f).Scaled(1.25f));
  Bench(m.At(-0.1f, 0, -0.8f).Scaled(1.15f), 2);
  Parasol(m.At(-0.9f, 0, 0.1f).Pitch(6), 1.45f, 2.75f);
  const MeshBuilder tray = m.At(0.2f, 0.55f, -0.8f);
  tray.Ink(kInk).Box(0.8f, 0.04f, 0.4f);
  tray.At(-0.18f, 0.17f, 0).Ink(kPine).Ball(0.15f, 6);
  for (float x : {0.1f, 0.28f}) tray.At(x, 0.04f, 0).Ink(kSnow).Cone(0.05f, 0.07f, 0.12f, 5);
  m.At(1.6f, 0, -0.7f).Ink(kCedar).Cone(0.24f, 0.3f, 0.4f, 6);
  // The top of this ball is at 0.56 + 0.22 = 0.78, right under the "encounter" row's vapour point
  // at (1.6, 0.8, -0.7). Moving the kettle means moving that point as well.
  m.At(1.6f, 0.56f, -0.7f).Ink(kInk).Ball(0.22f, 7);
  Banner(m.At(2.15f, 0, -1.2f).Scaled(0.8f), kBlossom);
}

void Scarecrow(MeshBuilder m) {
  m.Ink(kTimber).Rod({}, {0, 1.1f, 0}, 0.04f);
  m.Up(0.55f).Ink(kIndigo).Taper({0.4f, 0.14f}, {0.3f, 0.14f}, 0.45f);
  m.Ink(kIndigo).Rod({-0.45f, 0.92f, 0}, {0.45f, 0.92f, 0}, 0.08f);
  m.Up(1.13f).Ink(kSnow).Ball(0.15f, 6);
  m.Up(1.2f).Ink(kStraw).Cone(0.34f, 0, 0.2f);
}

// A low thatched deck above stepped paddies.
void RiceDeck(MeshBuilder m) {
  for (int step = 0; step < 3; ++step) {
    // The radii run 2.1, 1.55, 1 while each paddy starts 0.3 higher, on top of the one before. The
    // centre also slides back, which leaves the widest ledges toward the road.
    const float radius = 2.1f - 0.55f * float(step);
    const MeshBuilder paddy =
        m.At(0.2f * float(step), 0.3f * float(step), 0.2f + 0.35f * float(step)).Scaled(1.15f, 1, 0.9f);
    paddy.Ink(kCedar, kLeaf).Lathe({{radius + 0.1f, 0}, {radius, 0.3f}}, 12);
    paddy.Up(0.3f).Ink(step == 1 ? kShallows : kRice).Disc(radius, 12);
    // The top paddy stays bare of tufts because the deck stands on it.
    if (step == 2) break;
    // Nine places from -88 to 88 degrees follow the front edge. The second yaw undoes the first,
    // so a tuft keeps its heading wherever it stands on the arc.
    for (int i = -4; i <= 4; ++i)
      Tuft(paddy.Yaw(float(i) * 22).At(0, 0.3f, 0.3f - radius).Yaw(float(i) * -22), step ? kLeaf : kGold);
  }
  // 0.9 is three paddies of 0.3, so the deck rests on the top one.
  const MeshBuilder deck = m.At(0.5f, 0.9f, 0.9f);
  Deck(deck, 1.9f, 0.25f, 1.5f);
  Posts(deck, 1.5f, 1.7f, 1.1f, kCedar);
  deck.Up(1.65f).Ink(kRice).Striped(kLeaf).Lathe({{1.45f, 0}, {0.6f, 0.5f}, {0, 1.15f}}, 14);
  deck.Up(2.7f).Ink(kStraw).Cone(0.06f, 0.16f, 0.3f, 6);
  Scarecrow(m.At(-1.4f, 0.3f, -0.2f).Roll(6));
}

// A lookout on stilts against a snowy crag.
void MountainDeck(MeshBuilder m) {
  for (auto [place, size] : {std::pair{Vec3(-0.7f, 0, 1), 1.f}, {Vec3(-1.7f, 0, 0.4f), 0.55f}}) {
    const MeshBuilder crag = m.At(place).Scaled(size).AnyYaw().Faceted();
    crag.Ink(kPine, kSlate).Lathe({{1.6f, 0}, {1.05f, 1.5f}, {0.55f, 2.9f}}, 6);
    // At height 2.8 the rock's radius is about 0.59, so snow starting at 0.62 overhangs it and
    // covers the joint.
    crag.Ink(kSnow).Lathe({{0.62f, 2.8f}, {0, 4.1f}}, 6);
  }
  const MeshBuilder deck = m.At(1.15f, 0, 0);
  Deck(deck, 1.9f, 1.6f, 1.6f);
  for (auto side : deck.BothSides())
    side.Ink(kCedar).Rod({-0.85f, 0.1f, -0.72f}, {0.85f, 1.45f, -0.72f}, 0.05f);
  Railing(deck.At(0, 1.6f, -0.75f), 1.8f, kCedar);
  Posts(deck.Up(1.6f), 1.5f, 1.35f, 1.1f, kCedar);
  TiledRoof(deck.Up(2.9f), 2.4f, 2.1f, 0.85f, kPine);
  // The rungs descend from (0.05, 1.3) beside the deck to (-0.91, 0.14) near the ground.
  for (int rung = 0; rung < 5; ++rung)
    m.At(0.05f - 0.24f * float(rung), 1.3f - 0.29f * float(rung), -0.65f).Ink(kPlank).Box(0.34f, 0.09f, 0.7f);
  Cedar(m.At(-1.3f, 0, -0.9f).Scaled(0.36f));
}

// A jetty with a beacon, out over a cove.
void SeaDeck(MeshBuilder m) {
  const MeshBuilder cove = m.At(0, 0.05f, 0.2f).Scaled(1.25f, 1, 0.95f);
  // Sand, foam and water meet at radii 1.95 and 1.83 with equal heights there, so no surface lies
  // over another and none leaves a gap.
  cove.Ink(kSand).Lathe({{2.15f, -0.05f}, {1.95f, 0.02f}}, 14);
  cove.Ink(kSnow).Lathe({{1.95f, 0.02f}, {1.83f, 0.02f}}, 14);
  cove.Ink(kSea, kIndigo).Lathe({{1.83f, 0.02f}, {0, 0.04f}}, 14);
  // Turned by 90 degrees, the 1.9 runs along z, from -1.85 to 0.05, and reaches just under the
  // beacon's deck, which starts at -0.05 and is 0.05 higher.
  Deck(m.At(1, 0, -0.9f).Yaw(90), 1.9f, 0.4f, 0.9f);
  const MeshBuilder beacon = m.At(1, 0, 0.8f);
  Deck(beacon, 2.1f, 0.45f, 1.7f);
  beacon.Up(0.45f).Ink(kCedar, kPlank).Taper({1.25f, 1.25f}, {0.7f, 0.7f}, 1.9f);
  beacon.Up(2.35f).Ink(kTimber).Box(1.15f, 0.1f, 1.15f);
  beacon.Up(2.45f).Ink(kMaple, kGlow).Box(0.7f, 0.65f, 0.7f);
  Posts(beacon.Up(2.45f), 0.72f, 0.65f, 0.72f, kTimber);
  TiledRoof(beacon.Up(3.1f), 1.7f, 1.7f, 0.75f, kIndigo);
  Breaker(m.At(-0.8f, 0.08f, 0.8f).Scaled(1, 1.55f, 1.55f));
  Boat(m.At(-0.6f, 0.08f, -0.7f).Yaw(15).Scaled(0.6f), false);
}

// The inn must stay first, since BuildingOf falls back on the first row. Rows that leave out the
// last value get a zero vapour, which means none. The kind also goes into mesh keys and badge
// picture names, so renaming one touches those too.
constexpr Building kBuildings[] = {
    {"inn", "bat_relais", kVermilion, Inn, {1.6f, 4.7f, 1.2f}},
    {"shop", "bat_echoppe", kPlum, Shop},
    {"temple", "bat_temple", kGold, Temple},
    {"spring", "bat_sourceChaude", kShallows, Spring, kSpringPool},
    {"farm", "bat_ferme", kCedar, Farm, {-1.2f, 3.7f, 1}},
    {"encounter", "bat_rencontre", kBlossom, TeaBench, {1.6f, 0.8f, -0.7f}},
    {"riziere", "bat_riziere", kRice, RiceDeck},
    {"montagne", "bat_montagne", kPine, MountainDeck},
    {"mer", "bat_mer", kIndigo, SeaDeck},
};

}  // namespace

std::span<const Building> AllBuildings() {
  return kBuildings;
}

// Compares the kind exactly, case included. A miss is logged and answered with the inn, so callers
// have no failure to handle, and the reference stays valid because the table is static.
const Building& BuildingOf(std::string_view kind) {
  const auto found = std::ranges::find(kBuildings, kind, &Building::kind);
  if (found != std::end(kBuildings)) return *found;
  Log::Error("No kind of station is called \"{}\"", kind);
  return kBuildings[0];
}
