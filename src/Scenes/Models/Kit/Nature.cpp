/*
 * Grows plants, rocks, a wave and animals from a few soft shapes, with random turns, sizes and
 * colours so that repeats differ. Foliage is built from Cushion masses, and Speckle scatters dots
 * over a unit dome that the caller has scaled to fit the mass. Pine reaches Cushion through
 * NeedlePad, while Maple and BlossomTree only choose colours for LeafyTree. The animals are
 * overlapping balls and tubes that share Legs and Eyes where they fit. Trunks start below the
 * ground to hide the join on uneven land.
 */
#include "Scenes/Models/Kit.h"

using namespace Palette;

namespace {

// A mass of leaves with a scalloped edge; `plumpness` is its height over its radius.
void Cushion(MeshBuilder m, float radius, float plumpness) {
  // The outlines below are drawn for radius 1 and sized here. The random turn comes before the
  // scaling, so the oval, 0.88 as deep as it is wide, points a different way each time.
  const MeshBuilder mass = m.AnyYaw().Scaled(radius, radius * plumpness, radius * 0.88f);
  // Tiny meshes get a plain seven-sided shape in place of the scallops; LeafyTree drops its
  // speckles on the same test.
  if (m.IsTiny()) return mass.Lathe({{1, -0.1f}, {0.72f, 0.58f}, {0, 0.85f}}, 7);
  mass.Scalloped({{0.62f, -0.26f}, {1, 0.06f}, {0.68f, 0.62f}, {0, 0.85f}}, 5);
}

// Dots of blossom or light over the front of a dome of radius 1, as the carver suggests single leaves.
void Speckle(MeshBuilder m, int count, float size) {
  for (int i = 0; i < count; ++i) {
    // Splits a 170 degree arc into equal slots and puts one dot at random in each, so dots spread
    // out without looking regular. With five dots a slot is 34 degrees, and the first falls
    // between about -82 and -54.
    const float across = 170 * ((float(i) + m.Vary(0.1f, 0.9f)) / float(count) - 0.5f);
    // Adding 180 turns the arc to the front. Odd dots tilt less and sit near the crown, even ones
    // lower down, and Up(1) then lands on the dome's surface facing outward.
    m.Yaw(180 + across).Pitch(i % 2 ? m.Vary(25, 45) : m.Vary(55, 75)).Up(1).AnyYaw().Disc(size, 5);
  }
}

void NeedlePad(MeshBuilder m, float radius) {
  Cushion(m.Ink(kDeepPine, Lerp(kPine, kLeaf, 0.7f)), radius, 0.52f);
}

// The stance is half the spacing between legs, and the rods use whatever ink the pen carries.
// Callers make them tall enough to end inside the body.
void Legs(MeshBuilder m, Vec2 stance, float height, float radius) {
  for (auto side : m.BothSides()) {
    for (float z : {-stance.y, stance.y}) side.Rod({stance.x, 0, z}, {stance.x, height, z}, radius);
  }
}

void Eyes(MeshBuilder m, Vec3 place, float radius) {
  for (auto side : m.BothSides()) side.At(place).Ink(kInk).Ball(radius, 4);
}

}  // namespace

void Kit::Pine(MeshBuilder m) {
  // The tree leans along x, so turning it by up to 40 degrees, or by that plus a half turn, sends
  // the lean left or right but never straight at the viewer.
  m = m.Yaw(m.Vary(-40, 40) + (m.Chance(0.5f) ? 180 : 0));
  const float lean = m.Vary(0.25f, 0.7f);
  const Vec3 knee{lean, 1, 0}, neck{lean * 0.3f, 1.9f, 0.1f}, top{lean, 2.7f, 0};
  const MeshBuilder bark = m.Ink(kTimber, kCedar);
  bark.Tube({{0, -0.3f, 0}, knee, neck, top}, 0.2f, 0.06f, 5);
  NeedlePad(m.At(top), m.Vary(0.7f, 0.9f));
  // The first pair is spelled out because the compiler takes the list's type from it. One branch
  // reaches right from the knee, the other left from the neck, which balances the crown.
  for (auto [from, reach] : {std::pair{knee, Vec3(0.95f, 0.55f, -0.2f)}, {neck, Vec3(-0.85f, 0.1f, 0.1f)}}) {
    bark.Tube({from, from + reach}, 0.07f, 0.04f, 3);
    NeedlePad(m.At(from + reach), m.Vary(0.6f, 0.85f));
  }
}

void Kit::Cedar(MeshBuilder m) {
  const Color green = Lerp(kPine, m.Pick({kLeaf, kSea, kDeepPine}), m.Vary(0, 0.45f));
  m.Ink(kCedar).Lathe({{0.17f, -0.5f}, {0.12f, 1.1f}}, 4);
  for (float tier : {0.f, 1.f, 2.f, 3.f}) {
    // Tiers rise by 0.72 but are 1.3 tall, so each covers the foot of the next. The last starts at
    // 3.11 and ends at 4.41. The trunk stops at 1.1, hidden in the lowest tier.
    m.Up(0.95f + 0.72f * tier)
        .AnyYaw()
        .Ink(Lerp(green, kRice, 0.3f), Shade(green, 0.3f))
        .Frill(1.08f - 0.19f * tier, 1.3f, 0.24f, 6);
  }
}

void Kit::LeafyTree(MeshBuilder m, Color low, Color high) {
  // A scale of -1 mirrors the tree, which gives a second silhouette from the same boughs.
  m = m.Yaw(m.Vary(-30, 30)).Scaled(m.Pick({-1.f, 1.f}), 1, 1);
  const Vec3 fork{0.14f, 0.8f, 0};
  m.Ink(kTimber).Tube({{0, -0.3f, 0}, fork, {0, 2.1f, 0.1f}}, 0.16f, 0.05f, 4);
  for (Vec3 tip : {Vec3(-0.8f, 1.45f, -0.1f), Vec3(0.85f, 1.65f, 0)})
    m.Ink(kTimber).Tube({fork, tip}, 0.07f, 0.03f, 3);
  for (Vec3 bough : {Vec3(-0.8f, 1.45f, -0.1f), Vec3(0.85f, 1.6f, 0), Vec3(0.1f, 1.72f, -0.55f),
                     Vec3(-0.42f, 2.05f, 0.25f), Vec3(0.28f, 2.32f, 0.15f)}) {
    // Higher boughs are lighter: at 1.45 the value is 0 to 0.3, at 2.32 it is about 0.44 to 0.74.
    const float light = m.Vary(0, 0.3f) + (bough.y - 1.45f) * 0.5f;
    const float radius = m.Vary(0.58f, 0.76f);
    const MeshBuilder leaves = m.At(bough).Up(m.Vary(-0.1f, 0.1f));
    Cushion(leaves.Ink(Lerp(low, high, light), Lerp(low, high, light + 0.55f)), radius, 0.8f);
    if (m.IsTiny()) continue;
    // The leaf mass tops out at 0.8 * 0.85 = 0.68 of its radius, so a dome of 0.7 holds the dots
    // just outside it. Light masses get dots of the low colour and darker ones a pale tint, so the
    // dots stand out on both.
    Speckle(leaves.Scaled(radius * 0.95f, radius * 0.7f, radius * 0.9f)
                .Ink(light > 0.4f ? low : Tint(high, 0.4f)),
            5, 0.11f);
  }
}

void Kit::Maple(MeshBuilder m) {
  // Colours are picked as a pair so that the low and high shades always belong together. The type
  // is named because it can't be deduced from nested braces.
  const auto [low, high] =
      m.Pick<std::pair<Color, Color>>({{Shade(kVermilion, 0.25f), Lerp(kVermilion, kMaple, 0.5f)},
                                       {kVermilion, kMaple},
                                       {kMaple, kGold},
                                       {kGold, kGlow}});
  LeafyTree(m, low, high);
}

void Kit::BlossomTree(MeshBuilder m) {
  LeafyTree(m, Lerp(kBlossom, kVermilion, 0.12f), Lerp(kBlossom, kSnow, 0.7f));
}

void Kit::Bamboo(MeshBuilder m, int canes) {
  for (auto cane : m.AnyYaw().Around(canes, 0.38f)) {
    const float height = m.Vary(2, 3);
    // The lean is applied before the leaves are lifted, so they follow the slanted stem rather
    // than hang beside it.
    cane = cane.Pitch(m.Vary(2, 10));
    cane.Ink(kLeaf, Tint(kRice, 0.3f)).Tube({{0, -0.2f, 0}, {0, height, 0}}, 0.09f, 0.06f, 4);
    for (float share : {0.74f, 0.96f}) {
      cane.Up(height * share)
          .AnyYaw()
          .Ink(Tint(kRice, 0.25f), kLeaf)
          .Frill(0.95f - share * 0.5f, 0.4f, 0.3f, 4);
    }
  }
}

void Kit::Bush(MeshBuilder m, Color flecks) {
  const Color leaves = Lerp(kLeaf, kPine, m.Vary(0, 0.7f));
  // The second mound is two thirds the size and set to a random side. Both share the leaf colour
  // chosen above, so they read as one bush.
  for (auto mound : {m, m.At(m.Pick({-0.5f, 0.5f}), 0, -0.1f).Scaled(0.66f)}) {
    mound.AnyYaw()
        .Ink(Lerp(leaves, kDeepPine, 0.5f), leaves)
        .Scalloped({{0.48f, -0.05f}, {0.4f, 0.32f}, {0, 0.52f}}, 4);
    // A radius of 0.54 keeps the flecks just clear of a mound 0.48 wide and 0.52 tall.
    Speckle(mound.Scaled(0.54f).Ink(flecks), 7, 0.15f);
  }
}

void Kit::Tuft(MeshBuilder m, Color blades) {
  for (float lean : {-0.24f, 0.02f, 0.26f}) {
    const float x = lean * 0.3f;
    m.Ink(blades, Tint(blades, 0.25f))
        .Face({{x - 0.06f, 0, 0}, {lean, m.Vary(0.28f, 0.48f), 0.16f}, {x + 0.06f, 0, 0}});
  }
}

void Kit::Flowers(MeshBuilder m, Color petals) {
  Tuft(m);
  for (auto head : m.AnyYaw().Around(3, 0.22f)) head.Up(m.Vary(0.2f, 0.36f)).Ink(petals).Disc(0.1f, 5);
}

void Kit::Rock(MeshBuilder m, float radius) {
  // Lifting by only a fifth of the radius leaves the underside buried. The lift comes before the
  // scaling, so flattening doesn't change it.
  m.AnyYaw()
      .Up(radius * 0.2f)
      .Scaled(1.15f, m.Vary(0.65f, 1), 0.9f)
      .Faceted()
      .Ink(kSlate, Tint(kStone, 0.35f))
      .Lump(radius, 0.2f, 5);
}

// A flat cut-out, leaning back: bands of blue between its back and its hollow, and claws of foam.
void Kit::Breaker(MeshBuilder m) {
  // Row n here is joined to row n of the hollow, so both lists need the same length and order.
  // Their last points nearly meet, which closes the lip to a tip.
  constexpr std::array<Vec2, 8> kBack{{{-1.7f, -0.05f},
                                       {-1.1f, 0.25f},
                                       {-0.7f, 0.7f},
                                       {-0.35f, 1.12f},
                                       {0.1f, 1.36f},
                                       {0.55f, 1.34f},
                                       {0.86f, 1.12f},
                                       {0.92f, 0.84f}}};
  constexpr std::array<Vec2, 8> kHollow{{{1.3f, -0.05f},
                                         {0.55f, 0.12f},
                                         {0.2f, 0.42f},
                                         {0.16f, 0.7f},
                                         {0.3f, 0.92f},
                                         {0.52f, 1},
                                         {0.74f, 0.96f},
                                         {0.9f, 0.84f}}};
  const std::array inks{kShallows, kIndigo, kSea, kIndigo, kShallows};
  m = m.Pitch(24);
  for (size_t band = 0; band < inks.size(); ++band) {
    m.Surface(int(kBack.size()), 2, [&](int row, int column) {
      // Column 0 is the edge nearer the hollow. Band 2 runs from 3 / 5 to 2 / 5 of the way across,
      // and band 1 begins where it ends, so no gap opens. Both edges carry the same ink, which
      // keeps the stripes sharp instead of blending.
      const float across = (float(band) + float(1 - column)) / float(inks.size());
      return MeshBuilder::InkedPoint{Vec3(Lerp(kBack[size_t(row)], kHollow[size_t(row)], across), 0),
                                     inks[band]};
    });
  }
  // Foam sits on each back point from the fourth onward and halfway to the one before it. Only the
  // last three points, along the curl, also get claws.
  for (size_t i = 3; i < kBack.size(); ++i) {
    for (float t : {0.f, 0.5f}) {
      const MeshBuilder foam = m.At(Vec3(Lerp(kBack[i], kBack[i - 1], t), -0.02f)).Ink(kSnow);
      foam.Pitch(-90).Disc(m.Vary(0.13f, 0.18f), 7);
      if (i > 4) foam.Face({{0, 0.12f, 0}, {0.2f, 0.06f, 0}, {0.28f, -0.16f, 0}, {0.12f, -0.06f, 0}});
    }
  }
  // Nine patches from x = -1.65 to 1.25 cover the wave's straight bottom edge.
  for (auto foam : m.At(-0.2f, 0, -0.03f).Row(9, 2.9f))
    foam.Pitch(-90).Ink(kSnow).Disc(m.Vary(0.12f, 0.22f), 7);
}

void Kit::Pig(MeshBuilder m) {
  m = m.Ink(kBlossom, Tint(kBlossom, 0.4f));
  m.Up(0.3f).Scaled(1, 0.95f, 1.35f).Ball(0.22f);
  Legs(m, {0.11f, 0.14f}, 0.2f, 0.05f);
  m.At(0, 0.3f, 0.26f).Pitch(90).Ink(Lerp(kBlossom, kVermilion, 0.3f)).Cylinder(0.08f, 0.09f, 6);
  for (auto side : m.BothSides()) side.At(0.11f, 0.43f, 0.16f).Pitch(30).Roll(-25).Cone(0.07f, 0, 0.15f, 4);
  // The place must lie on the body's surface, or the eyes would sink in or float; it has to move
  // if the body's size does.
  Eyes(m, {0.1f, 0.39f, 0.235f}, 0.025f);
}

void Kit::Monkey(MeshBuilder m) {
  const MeshBuilder fur = m.Ink(Lerp(kStone, kCedar, 0.35f), Tint(kStone, 0.6f));
  fur.Dome(0.24f, 0.46f);
  fur.Up(0.55f).Ball(0.2f);
  m.At(0, 0.54f, 0.12f).Scaled(1, 1, 0.75f).Ink(Lerp(kVermilion, kBlossom, 0.4f)).Ball(0.13f, 7);
  for (auto side : fur.BothSides()) {
    side.At(0.2f, 0.57f, 0).Ink(kBlossom).Ball(0.055f, 5);
    side.Tube({{0.16f, 0.34f, 0}, {0.27f, 0.18f, 0.12f}, {0.1f, 0.12f, 0.26f}}, 0.06f, 0.05f, 4);
  }
  Eyes(m, {0.05f, 0.57f, 0.205f}, 0.02f);
}

void Kit::Crane(MeshBuilder m) {
  for (auto side : m.BothSides()) side.Ink(kInk).Rod({0.07f, 0, 0}, {0.05f, 0.6f, 0}, 0.02f, 3);
  // The negative pitch raises the +z end of the long body, so the breast is high where the neck
  // begins.
  m.Up(0.7f).Pitch(-20).Scaled(1, 1, 1.8f).Ink(kSnow).Ball(0.17f, 6);
  m.At(0, 0.64f, -0.2f).Pitch(-115).Ink(kInk).Cone(0.12f, 0, 0.3f, 4);
  m.Ink(kSnow, kInk).Tube({{0, 0.76f, 0.2f}, {0, 1, 0.34f}, {0, 1.26f, 0.28f}}, 0.06f, 0.04f, 4);
  m.At(0, 1.3f, 0.3f).Ink(kSnow, kVermilion).Ball(0.07f, 5);
  m.At(0, 1.29f, 0.34f).Pitch(100).Ink(kGold).Cone(0.03f, 0, 0.22f, 3);
}

void Kit::Deer(MeshBuilder m) {
  const MeshBuilder coat = m.Ink(kPlank, Lerp(kCedar, kMaple, 0.5f));
  Legs(coat, {0.1f, 0.27f}, 0.6f, 0.04f);
  coat.Up(0.68f).Scaled(1, 1.05f, 2.2f).Ball(0.19f, 6);
  coat.Tube({{0, 0.7f, 0.28f}, {0, 1.12f, 0.44f}}, 0.11f, 0.07f, 5);
  coat.At(0, 1.15f, 0.51f).Scaled(1, 1, 1.7f).Ball(0.1f, 6);
  m.At(0, 0.78f, -0.4f).Ink(kSnow).Ball(0.07f, 4);
  for (auto side : m.Ink(kSand).BothSides()) {
    side.Tube({{0.04f, 1.2f, 0.44f}, {0.18f, 1.38f, 0.4f}, {0.15f, 1.6f, 0.42f}}, 0.025f, 0.015f, 3);
    // Starts at the middle point of the antler above, so the two must move together.
    side.Rod({0.18f, 1.38f, 0.4f}, {0.3f, 1.48f, 0.46f}, 0.018f, 3);
  }
}
