/*
 * Draws small props by chaining placement and ink calls on the pen it is given and ending each
 * chain in a shape, which adds to the mesh behind that pen. Placement and ink calls return new
 * pens, so settings for one part do not leak into the next. Parts are sized to overlap or to stand
 * slightly clear of each other, so changing one measurement often means changing its neighbour's.
 */
#include "Scenes/Models/Kit.h"

using namespace Palette;

void Kit::PaperLantern(MeshBuilder m, Color paper) {
  m.Up(-0.46f)
      .Ink(Lerp(paper, kGlow, 0.35f), paper)
      .Lathe({{0.08f, 0}, {0.17f, 0.1f}, {0.17f, 0.27f}, {0.08f, 0.37f}}, 7);
  // The paper is open at both ends, from y = -0.46 to -0.09. This core sticks out 0.05 past each
  // end and is thick enough for Tube to cap.
  m.Ink(kInk).Rod({0, -0.51f, 0}, {0, -0.04f, 0}, 0.085f, 5);
}

void Kit::StoneLantern(MeshBuilder m) {
  const MeshBuilder stone = m.Ink(kStone, Tint(kStone, 0.4f)).Faceted();
  stone.Lathe({{0.3f, -0.2f}, {0.28f, 0.12f}, {0.12f, 0.18f}, {0.11f, 0.55f}, {0.28f, 0.66f}, {0, 0.67f}}, 4);
  m.Up(0.66f).Ink(kGlow).Box(0.25f, 0.24f, 0.25f);
  stone.Up(0.9f).Lathe({{0.42f, 0}, {0.1f, 0.2f}, {0, 0.38f}}, 4);
}

void Kit::Banner(MeshBuilder m, Color cloth) {
  m.Ink(kTimber).Rod({0, -0.2f, 0}, {0, 2.5f, 0}, 0.04f);
  m.Ink(kTimber).Rod({0, 2.4f, 0}, {0.52f, 2.4f, 0}, 0.03f);
  m.At(0.28f, 0.85f, 0).Ink(cloth).Box(0.44f, 1.52f, 0.03f);
  // The cloth's front lies at z = -0.015, so emblems at -0.03 stay clear of it. The pitch turns
  // the upward disc to face -z.
  m.At(0.28f, 2.05f, -0.03f).Pitch(-90).Ink(kSnow).Disc(0.14f);
  for (float y : {1.1f, 1.35f, 1.6f}) m.At(0.28f, y, -0.03f).Ink(kSnow).Panel(0.2f, 0.12f);
}

void Kit::Parasol(MeshBuilder m, float radius, float height, Color paper) {
  m.Ink(kTimber).Rod({}, {0, height + 0.08f, 0}, 0.015f + radius * 0.02f);
  // Canopy profiles are in units of the radius. Neighbouring ones repeat their joining point, such
  // as (0.62, -0.17), and need equal side counts to meet without gaps.
  const MeshBuilder canopy = m.Up(height).Scaled(radius);
  canopy.Ink(paper).Striped(Tint(paper, 0.15f)).Lathe({{0, -0.12f}, {1, -0.34f}, {0.62f, -0.17f}}, 16);
  canopy.Ink(kSnow).Lathe({{0.62f, -0.17f}, {0.45f, -0.11f}}, 16);
  canopy.Ink(paper).Lathe({{0.45f, -0.11f}, {0, 0.02f}}, 16);
}

void Kit::Bench(MeshBuilder m, float length) {
  for (auto leg : m.Row(2, length - 0.3f)) leg.Ink(kTimber).Box(0.1f, 0.4f, 0.5f);
  m.Up(0.36f).Ink(kVermilion).Box(length, 0.12f, 0.62f);
}

void Kit::Barrel(MeshBuilder m) {
  m.Ink(kPlank).Striped(Tint(kPlank, 0.25f)).Cone(0.24f, 0.29f, 0.55f);
  // The wall widens by about 0.09 per unit of height, so both hoops stand 0.02 proud of it: 0.269
  // against 0.249 at y = 0.1.
  for (float y : {0.1f, 0.4f})
    m.Up(y).Ink(kTimber).Lathe({{0.26f + y * 0.09f, 0}, {0.266f + y * 0.09f, 0.06f}}, 8);
}

void Kit::Haystack(MeshBuilder m) {
  m.Ink(kThatch, kStraw).Lathe({{0.42f, -0.2f}, {0.48f, 0.45f}}, 7);
  m.Up(0.42f)
      .Ink(kStraw, kGlow)
      .Lathe({{0.6f, 0}, {0.34f, 0.36f}, {0.07f, 0.6f}, {0.13f, 0.78f}, {0, 0.74f}}, 7);
}

void Kit::Boat(MeshBuilder m, bool sail) {
  // Draws the half at negative z, then its mirror image; the points at z = 0 close the seam.
  for (auto side : {m, m.Scaled(1, 1, -1)}) {
    const Vec3 bow{1.55f, 0.6f, 0}, fore{0.6f, 0.33f, -0.42f}, aft{-1.1f, 0.38f, -0.36f};
    const Vec3 foreKeel{0.6f, -0.1f, -0.24f}, aftKeel{-0.95f, -0.1f, -0.22f};
    const MeshBuilder hull = side.Ink(kCedar, kPlank);
    hull.Sheet({foreKeel, fore, bow, {0.95f, -0.1f, 0}});
    hull.Sheet({aftKeel, aft, fore, foreKeel});
    hull.Sheet({{-0.95f, -0.1f, 0}, {-1.1f, 0.38f, 0}, aft, aftKeel});
    side.Ink(kStraw).Face({{-1, 0.14f, 0}, {1.1f, 0.14f, 0}, {0.6f, 0.14f, -0.34f}, {-1, 0.14f, -0.3f}});
    side.Ink(kTimber).Tube({aft, fore, bow}, 0.04f, 0.04f, 3);
  }
  if (!sail) return m.At(0.1f, 0.3f, 0).Roll(90).Ink(kThatch).Striped(kStraw).Cylinder(0.34f, 0.8f);
  m.Ink(kTimber).Rod({0.1f, 0.1f, 0}, {0.1f, 2.5f, 0}, 0.04f);
  const MeshBuilder rig = m.At(0.1f, 0.7f, -0.1f).Yaw(-28);
  rig.Ink(kTimber).Rod({-0.8f, 1.62f, 0}, {0.8f, 1.62f, 0}, 0.035f);
  // Five strips, each 0.28 wide, fill x = -0.7 to 0.7 and bow to z = -0.2 at half height.
  for (int i = 0; i < 5; ++i) {
    const float x = 0.28f * float(i) - 0.7f;
    const MeshBuilder cloth = rig.Ink(i % 2 ? Tint(kStraw, 0.6f) : kSnow);
    cloth.Sheet({{x, 0, 0}, {x, 0.8f, -0.2f}, {x + 0.28f, 0.8f, -0.2f}, {x + 0.28f, 0, 0}});
    cloth.Sheet({{x, 0.8f, -0.2f}, {x, 1.6f, 0}, {x + 0.28f, 1.6f, 0}, {x + 0.28f, 0.8f, -0.2f}});
  }
}
