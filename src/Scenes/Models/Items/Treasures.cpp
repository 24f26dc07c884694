/*
 * Builds souvenir models by moving an inked pen and laying solids where it stops, then offers them
 * as a table of names and functions through TreasureModels. A pen is passed by value and its moves
 * return new pens, so one base can serve many branches, and a move lasts only if its result is
 * kept. The front faces -z; details there sit slightly ahead of the surface they decorate, since
 * coplanar faces would flicker.
 */
#include "Scenes/Models/Items/Items.h"

using namespace Palette;

namespace {

// The lacquered stand of a legendary souvenir; returns a pen on top of it.
MeshBuilder Plinth(MeshBuilder m) {
  m.Ink(kInk).Taper({0.9f, 0.46f}, {0.82f, 0.38f}, 0.07f);
  m.Up(0.07f).Ink(kGold).Box(0.84f, 0.02f, 0.4f);
  // The foot is 0.07 tall and the gold plate 0.02, so the pen ends at 0.09, exactly on the plate.
  // If either height changes, this lift must follow or whatever stands here will float or sink.
  return m.Up(0.09f);
}

void Shodo(MeshBuilder m) {
  m = Plinth(m).Pitch(10);
  m.Ink(kIndigo).Box(0.58f, 0.95f, 0.02f);
  m.Up(0.12f).Ink(kSnow).Box(0.42f, 0.72f, 0.03f);
  for (float y : {0.03f, 0.95f}) m.Ink(kGold).Rod({-0.35f, y, 0}, {0.35f, y, 0}, 0.035f, 8);
  // Squashing depth to 0.3 flattens round tubes into strokes: a radius of 0.035 rises only 0.0105
  // from the paper, whose front is at -0.015.
  const MeshBuilder brush = m.At(0, 0, -0.015f).Scaled(1, 1, 0.3f).Ink(kInk);
  brush.Tube({{-0.13f, 0.66f, 0}, {0.13f, 0.7f, 0}}, 0.03f, 0.02f);
  brush.Tube({{0.01f, 0.79f, 0}, {-0.01f, 0.58f, 0}, {-0.14f, 0.42f, 0}}, 0.035f, 0.01f);
  brush.Tube({{0, 0.6f, 0}, {0.06f, 0.49f, 0}, {0.15f, 0.43f, 0}}, 0.015f, 0.04f);
  brush.Tube({{-0.1f, 0.3f, 0}, {0.08f, 0.32f, 0}}, 0.03f, 0.015f);
  m.At(0.12f, 0.17f, -0.02f).Ink(kVermilion).Panel(0.07f, 0.07f);
}

void Emaki(MeshBuilder m) {
  m = Plinth(m).Up(0.05f).Pitch(16);
  m.Ink(kGold).Box(0.9f, 0.62f, 0.02f);
  m.Up(0.08f).Ink(kShallows, kSnow).Box(0.9f, 0.46f, 0.03f);
  m.At(-0.16f, 0.08f, 0)
      .Ink(kPine, kSnow)
      .Slab({{-0.2f, 0}, {-0.04f, 0.32f}, {0.04f, 0.32f}, {0.2f, 0}}, 0.04f);
  m.At(0.2f, 0.08f, 0)
      .Ink(kIndigo, kSea)
      .Slab({{0, 0}, {-0.18f, 0}, {-0.08f, 0.2f}, {0.05f, 0.27f}, {0.15f, 0.2f}, {0.05f, 0.15f}, {0.16f, 0}},
            0.05f);
  Upright(m.At(0.04f, 0.45f, -0.02f)).Ink(kVermilion).Disc(0.055f, 12);
  for (auto roll : m.Row(2, 0.94f)) {
    roll.Ink(kVermilion).Cylinder(0.075f, 0.63f, 10);
    for (float y : {-0.02f, 0.67f}) roll.Up(y).Ink(Tint(kPine, 0.3f)).Ball(0.055f);
  }
}

// Lays its own plinth, so callers pass a pen at ground level. Their copy stays on the ground
// afterwards, and what they add is measured from there.
void SwordOnStand(MeshBuilder m, Color silk) {
  m = Plinth(m);
  for (auto post : m.Row(2, 0.44f))
    post.At(0, 0, 0.06f).Ink(kInk).Taper({0.1f, 0.16f}, {0.05f, 0.06f}, 0.56f);
  m.Ink(silk).Tube({{-0.45f, 0.25f, -0.04f}, {0, 0.21f, -0.04f}, {0.52f, 0.27f, -0.04f}}, 0.045f, 0.045f, 6);
  m = m.Up(0.54f).Roll(8);
  m.Ink(kSlate, kSnow)
      .Slab({{0.2f, 0.02f},
             {-0.24f, -0.03f},
             {-0.24f, 0.04f},
             {0.2f, 0.06f},
             {0.64f, 0.16f},
             {0.55f, 0.07f},
             {0.2f, -0.02f}},
            0.025f);
  // Rolling by 90 points the cylinder toward -x, so its 0.03 thickness fills the space between the
  // blade's end at -0.24 and the hilt's start at -0.27.
  m.At(-0.24f, 0, 0).Roll(90).Ink(kGold).Cylinder(0.1f, 0.03f, 10);
  m.Ink(silk).Checked(kSnow).Tube({{-0.27f, 0, 0}, {-0.36f, 0, 0}, {-0.45f, 0, 0}, {-0.54f, 0, 0}}, 0.045f,
                                  0.045f, 6);
}

void Kestravel(MeshBuilder m) {
  SwordOnStand(m, kIndigo);
  m.At(0, 0.1f, 0.15f)
      .Roll(12)
      .Ink(kCedar, kGlow)
      .Slab({{0, 0}, {-0.13f, 0.45f}, {0, 0.95f}, {0.13f, 0.5f}}, 0.02f);
}

void Murasame(MeshBuilder m) {
  SwordOnStand(m, kPlum);
  Upright(m.At(0, 0.52f, 0.17f)).Ink(kShallows).Cylinder(0.4f, 0.02f, 20);
}

void MoonMirror(MeshBuilder m) {
  // Once upright, the pen's up axis points at the viewer, so the later lifts stack the discs
  // forward instead of raising them.
  m = Upright(Plinth(m).Pitch(10).Up(0.44f));
  m.Ink(kIndigo).Cylinder(0.36f, 0.03f, 20);
  m.Ink(kGold).Ring(0.37f, 0.05f, 20);
  for (auto lobe : m.Around(8, 0.42f)) lobe.Ink(kGold).Ball(0.06f);
  m.Up(0.034f).Ink(kGlow).Disc(0.24f, 18);
  // A disc in the backing's colour hides part of the bright one and leaves a crescent. Its centre
  // is about 0.125 off, so it reaches 0.315: past the bright disc's 0.24, yet within the backing's
  // 0.36, where it blends in.
  m.At(0.11f, 0.038f, 0.06f).Ink(kIndigo).Disc(0.19f, 18);
}

void JadeTurtle(MeshBuilder m) {
  const Color jade = Lerp(kLeaf, kShallows, 0.45f);
  m = Plinth(m).Ink(jade);
  // The yaw moves the four feet from the axes to the corners. Scaling comes first, so the turned
  // ring is stretched along the body, not along a diagonal.
  for (auto foot : m.Scaled(1.3f, 1, 0.75f).Yaw(45).Around(4, 0.24f)) foot.Cylinder(0.075f, 0.14f);
  const MeshBuilder shell = m.Up(0.14f).Scaled(1.2f, 1, 0.9f);
  shell.Faceted().Ink(jade).Checked(Shade(jade, 0.2f)).Dome(0.3f, 0.32f, 10);
  shell.Ink(kGold).Ring(0.3f, 0.03f);
  m.Tube({{-0.28f, 0.17f, 0}, {-0.42f, 0.24f, 0}, {-0.46f, 0.36f, 0}}, 0.07f, 0.06f, 6);
  m.At(-0.49f, 0.39f, 0).Scaled(1.3f, 1, 1).Ball(0.085f);
  m.At(-0.52f, 0.42f, -0.07f).Ink(kInk).Ball(0.018f);
  m.Ink(kGold).Tube({{0.33f, 0.15f, 0}, {0.48f, 0.18f, 0}, {0.55f, 0.34f, 0}}, 0.07f, 0.01f);
}

void Coin(MeshBuilder m) {
  m.Ink(kGold).Cylinder(0.48f, 0.1f, 18);
  m.Up(0.05f).Scaled(1, 1.6f, 1).Ink(Tint(kGold, 0.35f)).Ring(0.46f, 0.05f, 18);
  // No hole is cut. This frame and the dark box inside it run right through the 0.1 thick coin and
  // stick out of both faces, the dark one 0.005 further so that it shows.
  m.Up(-0.01f).Ink(Tint(kGold, 0.35f)).Box(0.34f, 0.125f, 0.34f);
  m.Up(-0.015f).Ink(kTimber).Box(0.23f, 0.135f, 0.23f);
}

void Bundle(MeshBuilder m) {
  m.Up(0.33f).Scaled(1, 0.74f, 1).Ink(kVermilion).Checked(kSnow).Ball(0.46f, 12);
  m.Up(0.68f).Ink(kGold).Ball(0.1f);
  for (auto side : m.Up(0.7f).BothSides())
    side.Roll(-58).Ink(kVermilion, kBlossom).Lathe({{0.04f, 0}, {0.11f, 0.2f}, {0, 0.38f}}, 6);
}

void Die(MeshBuilder m) {
  m.Ink(kSnow).Box(0.8f, 0.8f, 0.8f);
  m = m.Up(0.4f);
  // Index is pips minus one, and the order puts opposite faces at a sum of seven: 1 up and 6 down,
  // 2 front and 5 back, 3 and 4 at the sides. The pen must already be at the cube's centre for
  // these turns to work.
  const std::array faces{m, m.Pitch(-90), m.Roll(90), m.Roll(-90), m.Pitch(90), m.Pitch(180)};
  for (int pips = 1; pips <= 6; ++pips) {
    const MeshBuilder face = faces[size_t(pips - 1)].Up(0.404f).Ink(pips == 1 ? kVermilion : kInk);
    if (pips % 2) face.Disc(pips == 1 ? 0.14f : 0.075f, 10);
    constexpr std::array<Vec3, 3> kPairs{{{0.21f, 0, 0.21f}, {-0.21f, 0, 0.21f}, {0.21f, 0, 0}}};
    // Each pair is a spot and its mirror image through the centre, and odd faces have a middle
    // spot already. Five gives 5 / 2 = 2 pairs, so 1 + 4 spots.
    for (Vec3 pair : std::span(kPairs).first(size_t(pips / 2))) {
      for (Vec3 place : {pair, -pair}) face.At(place).Disc(0.075f, 10);
    }
  }
}

void Amulet(MeshBuilder m) {
  m = m.Pitch(12);
  m.Ink(kVermilion)
      .Slab({{-0.26f, 0}, {-0.26f, 0.58f}, {-0.13f, 0.76f}, {0.13f, 0.76f}, {0.26f, 0.58f}, {0.26f, 0}},
            0.1f);
  m.Up(0.08f).Ink(kGlow).Box(0.22f, 0.42f, 0.11f);
  DrawBlossom(Upright(m.At(0, 0.3f, -0.056f)), 0.08f, kVermilion);
  for (auto side : m.BothSides()) Upright(side.At(0.08f, 0.63f, -0.06f)).Ink(kSnow).Ring(0.065f, 0.018f);
  Upright(m.Up(0.86f)).Ink(kSnow).Ring(0.11f, 0.018f);
}

void OfferingBox(MeshBuilder m) {
  m.Ink(kTimber).Box(1.06f, 0.08f, 0.7f);
  m.Ink(kCedar, kPlank).Box(0.96f, 0.55f, 0.6f);
  // A thin dark sheet stands in for the hollow inside, seen through the 0.09 gaps between slats
  // 0.16 apart and 0.07 wide.
  m.Up(0.55f).Ink(kInk).Box(0.9f, 0.005f, 0.54f);
  for (auto slat : m.Up(0.55f).Row(7, 0.96f)) slat.Ink(kPlank).Box(0.07f, 0.06f, 0.62f);
  for (float z : {-0.31f, 0.31f}) m.At(0, 0.52f, z).Ink(kTimber).Box(1.08f, 0.11f, 0.07f);
  for (auto corner : m.At(0, 0.08f, -0.29f).Row(2, 0.92f)) corner.Ink(kGold).Box(0.08f, 0.44f, 0.05f);
  DrawBlossom(Upright(m.At(0, 0.3f, -0.302f)), 0.15f, kGlow);
}

// The functions above are local to this file, so a new model can be reached from outside only once
// it is listed here.
constexpr ItemModel kTreasures[] = {
    {"shodo", Shodo},
    {"emaki", Emaki},
    {"kestravel", Kestravel},
    {"murasame", Murasame},
    {"moon-mirror", MoonMirror},
    {"jade-turtle", JadeTurtle},
    {"coin", Coin},
    {"bundle", Bundle},
    {"die", Die},
    {"amulet", Amulet},
    {"offering-box", OfferingBox},
};

}  // namespace

std::span<const ItemModel> TreasureModels() {
  return kTreasures;
}
