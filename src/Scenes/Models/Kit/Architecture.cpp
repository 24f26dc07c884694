/*
 * Assembles roofs, walls, fittings and whole buildings from boxes, tapers, panels and tubes. The
 * small parts take a pen and sizes; Cottage and TownHouse stack them by lifting the pen to the
 * height where the next part begins. Parts overlap a little or reach below the ground, so no gap
 * opens at a joint or on a slope. Sizes are plain floats in differing order (roofs take depth
 * before height, walls height before depth), so swapped arguments still compile.
 */
#include <cmath>

#include "Scenes/Models/Kit.h"

using namespace Palette;

void Kit::TiledRoof(MeshBuilder m, float width, float depth, float height, Color tiles) {
  // The ridge shrinks as depth grows: 2.8 by 2.5 leaves 2.8 - 1.875 = 0.925. At zero the roof is a
  // pyramid, and the early return skips the crest, which would have no length to cover.
  const float ridge = std::max(width - depth * 0.75f, 0.f);
  m.Ink(tiles).Striped(Tint(tiles, 0.16f)).Roof(width, depth, height, ridge);
  if (ridge == 0) return;
  const MeshBuilder crest = m.Up(height - 0.06f).Ink(Shade(tiles, 0.45f));
  crest.Box(ridge + 0.1f, 0.16f, 0.16f);
  for (auto end : crest.BothSides())
    end.At(ridge / 2, 0, 0).Roll(-20).Taper({0.2f, 0.2f}, {0.06f, 0.1f}, 0.36f);
}

void Kit::ThatchedRoof(MeshBuilder m, float width, float depth, float height, Color straw) {
  const Vec2 eave{width, depth};
  const Vec2 shoulder{width - depth * 0.32f, depth * 0.6f};
  // Nothing clamps this, so the width must be more than 0.6 of the depth. A roof 2.7 by 2.3
  // narrows to a shoulder of about 1.96 by 1.38, then a crest of 1.32 by 0.2.
  const Vec2 crest{width - depth * 0.6f, 0.2f};
  m.Up(-0.2f).Ink(Shade(straw, 0.3f)).Taper(eave - 0.3f, eave, 0.2f);
  m = m.Ink(straw, Lerp(straw, kGlow, 0.5f));
  m.Taper(eave, shoulder, height * 0.5f);
  // Starting 0.1 wider than the shoulder below makes a lip, so the thatch looks laid in two
  // layers.
  m.Up(height * 0.5f).Taper(shoulder + 0.1f, crest, height * 0.5f);
  m.Up(height - 0.14f).Ink(kTimber).Taper({crest.x + 0.25f, 0.5f}, {crest.x + 0.25f, 0.14f}, 0.24f);
}

void Kit::TimberWalls(MeshBuilder m, float width, float height, float depth) {
  m.Ink(kSnow).Box(width, height, depth);
  m.Ink(kCedar).Box(width + 0.04f, height * 0.28f, depth + 0.04f);
  for (int side = 0; side < 4; ++side) {
    const float across = side % 2 ? depth : width;
    // Even sides are as long as the width and lie half the depth away; odd sides are the reverse.
    // The extra 0.03 keeps the timbers ahead of the cedar skirting, which sticks out 0.02.
    const MeshBuilder wall =
        m.Yaw(90.f * float(side)).At(0, 0, -(side % 2 ? width : depth) / 2 - 0.03f).Ink(kTimber);
    wall.Up(height - 0.14f).Panel(across, 0.14f);
    // A wall 2 long gets int(2.22) + 1 = 3 posts. The end posts overhang by 0.03, which closes the
    // corner with the timbers of the next wall.
    for (auto post : wall.Row(std::max(2, int(across / 0.9f) + 1), across - 0.06f)) post.Panel(0.12f, height);
  }
}

void Kit::Lattice(MeshBuilder m, float width, float height) {
  m.At(0, -0.05f, -0.04f).Ink(kTimber).Panel(width + 0.1f, height + 0.1f);
  // There are at least two panes, however narrow the window. The 0.04 left between panes lets the
  // dark panel behind show as the bars.
  const int panes = std::max(2, int(width / 0.26f));
  const float pane = width / float(panes);
  for (float y : {0.f, height / 2 + 0.02f}) {
    for (auto p : m.At(0, y, -0.06f).Row(panes, width - pane))
      p.Ink(kGlow).Panel(pane - 0.04f, height / 2 - 0.02f);
  }
}

void Kit::Curtain(MeshBuilder m, float width, float height, Color cloth) {
  for (auto flap : m.Up(-height).Row(3, width * 2 / 3)) flap.Ink(cloth).Panel(width / 3 - 0.03f, height);
  m.At(0, -height / 2, -0.015f).Pitch(-90).Ink(kSnow).Disc(height * 0.26f);
}

void Kit::Steps(MeshBuilder m, float width, float height, int count) {
  for (int i = 0; i < count; ++i) {
    // The first step is the tallest and touches the origin; the rest descend toward -z. Three
    // steps to 0.6 are 0.6, 0.4 and 0.2 tall, each a solid block from the ground.
    const float rise = height * float(count - i) / float(count);
    m.At(0, 0, -0.24f * (float(i) + 0.5f)).Ink(kStone, Tint(kStone, 0.5f)).Box(width, rise, 0.24f);
  }
}

void Kit::Deck(MeshBuilder m, float width, float height, float depth) {
  const int planks = std::max(2, int(width / 0.4f));
  const float plank = width / float(planks);
  for (auto board : m.Up(height - 0.1f).Row(planks, width - plank)) {
    board.Ink(Tint(kPlank, m.Vary(0, 0.3f))).Box(plank, 0.1f, depth);
  }
  for (float z : {0.1f - depth / 2, depth / 2 - 0.1f}) {
    // Legs start 0.6 below the origin to meet falling ground and end at height - 0.1, the
    // underside of the boards.
    for (auto leg : m.At(0, -0.6f, z).Row(3, width - 0.2f)) leg.Ink(kTimber).Box(0.14f, height + 0.5f, 0.14f);
  }
}

void Kit::Cottage(MeshBuilder m) {
  const float width = m.Vary(2, 2.7f);
  m.Up(-0.5f).Ink(kStone).Box(width + 0.1f, 0.55f, 1.7f);
  TimberWalls(m, width, 1.15f, 1.6f);
  m.At(-0.4f, 0, -0.85f).Ink(kTimber).Panel(0.5f, 0.85f);
  Lattice(m.At(0.5f, 0.45f, -0.8f), 0.5f, 0.4f);
  // The thatch hangs 0.2 below its pen, so its underside is at 1.05 and covers the wall tops at
  // 1.15.
  ThatchedRoof(m.Up(1.25f), width + 0.7f, 2.3f, m.Vary(1.1f, 1.4f),
               Lerp(kCedar, kSlate, m.Vary(0.25f, 0.6f)));
}

void Kit::TownHouse(MeshBuilder m) {
  const float width = m.Vary(2.1f, 2.8f);
  const Color tiles = m.Pick({kTile, kTile, kSlate, Tint(kPlum, 0.1f)});
  m.Up(-0.5f).Ink(kStone).Box(width + 0.1f, 0.55f, 1.9f);
  TimberWalls(m, width, 1.25f, 1.8f);
  Lattice(m.At(0.55f, 0.45f, -0.9f), 0.6f, 0.45f);
  Curtain(m.At(-0.45f, 1.05f, -0.96f), 0.8f, 0.6f, m.Pick({kIndigo, kVermilion, kPine, kGold}));
  if (m.Chance(0.5f)) return TiledRoof(m.Up(1.25f), width + 0.7f, 2.5f, 0.95f, tiles);
  m.Up(1.25f).Ink(tiles).Taper({width + 0.6f, 2.4f}, {width - 0.3f, 1.4f}, 0.3f);
  // Begins at 1.4, inside the skirt roof that spans 1.25 to 1.55, and ends at 2.3, where the top
  // roof is placed.
  m.Up(1.4f).Ink(kSnow).Box(width - 0.3f, 0.9f, 1.4f);
  Lattice(m.At(0, 1.7f, -0.7f), 1, 0.35f);
  TiledRoof(m.Up(2.3f), width + 0.4f, 2.1f, 0.8f, tiles);
}

void Kit::Pagoda(MeshBuilder m, int storeys) {
  m.Up(-0.6f).Ink(kStone).Box(2.1f, 0.8f, 2.1f);
  for (int i = 0; i < storeys; ++i) {
    // Shrinks by 0.14 a storey and stays positive for up to eleven of them: the eleventh is 0.1
    // wide.
    const float width = 1.5f - 0.14f * float(i);
    const MeshBuilder storey = m.Up(0.2f + 0.95f * float(i));
    storey.Ink(kVermilion).Box(width, 0.8f, width);
    for (auto wall : storey.Up(0.2f).Around(4, -width / 2 - 0.02f))
      wall.Ink(kSnow).Panel(width * 0.55f, 0.4f);
    storey.Up(0.75f).Ink(kTile).Roof(width + 1.1f, width + 1.1f, 0.6f, 0);
  }
  // The top roof peaks at 0.95 per storey plus 0.6, so the spire is rooted 0.15 inside it.
  const MeshBuilder spire = m.Up(0.45f + 0.95f * float(storeys)).Ink(kGold);
  spire.Cone(0.07f, 0.02f, 1.2f, 4);
  for (float y : {0.25f, 0.45f, 0.65f}) spire.Up(y).Cone(0.22f - y * 0.15f, 0, 0.14f, 6);
}

void Kit::Gate(MeshBuilder m) {
  for (auto side : m.BothSides()) {
    side.Ink(kVermilion).Tube({{0.85f, 0, 0}, {0.76f, 2.1f, 0}}, 0.12f, 0.1f, 6);
    side.At(0.85f, -0.6f, 0).Ink(kInk).Cylinder(0.15f, 0.85f, 6);
    side.Ink(kVermilion).Slab({{0, 2.02f}, {0, 2.17f}, {0.8f, 2.2f}, {1.25f, 2.29f}, {1.18f, 2.12f}}, 0.18f);
    side.Ink(kInk).Slab(
        {{0.8f, 2.31f}, {1.42f, 2.46f}, {1.33f, 2.29f}, {0.8f, 2.19f}, {0, 2.16f}, {0, 2.28f}}, 0.3f);
  }
  m.Up(1.6f).Ink(kVermilion).Box(2.15f, 0.15f, 0.12f);
  m.Up(1.72f).Ink(kGold).Box(0.22f, 0.34f, 0.2f);
}

void Kit::Fence(MeshBuilder m, float length, Color wood) {
  // One more gap than the whole 0.8 lengths that fit, so no gap exceeds 0.8: a length of 2 gets
  // four posts about 0.67 apart.
  for (auto post : m.Row(int(length / 0.8f) + 2, length))
    post.Ink(wood).Rod({0, -0.2f, 0}, {0, 0.62f, 0}, 0.06f);
  for (float y : {0.25f, 0.5f}) m.Ink(Tint(wood, 0.15f)).Rod({-length / 2, y, 0}, {length / 2, y, 0}, 0.04f);
}

void Kit::Bridge(MeshBuilder m, float length, float width, float rise, Color rails) {
  const int planks = std::max(4, int(length / 0.4f));
  // A parabola over t from 0 to 1: zero at both ends and exactly the rise at t = 0.5. Planks,
  // posts and rails all use it, so they stay in line.
  const auto along = [&](float t) { return Vec3(length * (t - 0.5f), rise * 4 * t * (1 - t), 0); };
  for (int i = 0; i < planks; ++i) {
    const Vec3 from = along(float(i) / float(planks)), to = along(float(i + 1) / float(planks));
    const float slope = glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
    m.At((from + to) / 2.f)
        .Roll(slope)
        .Up(-0.16f)
        .Ink(Tint(kPlank, i % 2 ? 0.3f : 0.1f))
        .Box(glm::distance(from, to), 0.18f, width);
  }
  const int posts = int(length / 1.1f) + 2;
  for (float z : {-width / 2, width / 2}) {
    std::vector<Vec3> rail;
    for (int i = 0; i < posts; ++i) {
      rail.push_back(along(float(i) / float(posts - 1)) + Vec3(0, 0, z));
      // Subtracting the post's own height brings every foot to 1 below the origin, however high
      // the arch is there.
      m.At(rail.back()).Ink(rails).Rod({0, -1 - rail.back().y, 0}, {0, 0.66f, 0}, 0.09f);
      m.At(rail.back()).Up(0.66f).Ink(kGold).Cone(0.1f, 0, 0.2f, 5);
    }
    for (float y : {0.f, 0.3f, 0.54f}) m.Up(y).Ink(rails).Tube(rail, 0.06f, 0.06f, 4);
  }
}
