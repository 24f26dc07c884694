/*
 * Draws small scenes and props by chaining transforms and inks on a MeshBuilder. A builder is
 * taken by value and its transforms yield further builders, so a named one such as a villager's
 * back can carry several parts that must move together. Vary, Pick and Chance make the copies
 * differ. Larger things reuse smaller ones: the boat and the paddy seat a villager, and the
 * waterfall is flanked by crags.
 */
#include "Scenes/Countryside/Features.h"

#include <cmath>

using namespace Palette;

// Rows of small arcs, as a carver cuts water.
void Features::Wavelets(MeshBuilder m) {
  const MeshBuilder foam = m.Up(0.02f).Ink(Tint(kShallows, m.Vary(0.3f, 0.9f)));
  // The second row has one arc fewer, and the width follows the count to hold the spacing: 3 arcs
  // span 1.6, then 2 span 0.8.
  for (int row = 0, count = m.Pick({2, 3}); row < 2; ++row, --count) {
    for (auto arc : foam.At(0, 0, 0.5f * float(row)).Row(count, 0.8f * float(count - 1))) {
      arc.Face({{0, 0, 0.17f},
                {-0.22f, 0, 0.1f},
                {-0.42f, 0, -0.12f},
                {-0.24f, 0, 0.24f},
                {0, 0, 0.34f},
                {0.24f, 0, 0.24f},
                {0.42f, 0, -0.12f},
                {0.22f, 0, 0.1f}});
    }
  }
}

void Features::SeaStack(MeshBuilder m) {
  m.Up(0.02f).Ink(kSnow).Disc(1.05f, 7);
  m.AnyYaw().Up(0.5f).Scaled(1, 1.8f, 1).Faceted().Ink(kSlate, kPlank).Lump(0.75f, 0.2f, 5);
  Kit::Rock(m.At(0.9f, 0, -0.3f), 0.35f);
  Kit::Pine(m.Up(1.5f).Scaled(0.45f));
}

void Features::FishRack(MeshBuilder m) {
  // The poles start 0.3 below the origin, so they still reach the ground on a slope.
  for (auto pole : m.Row(2, 1.7f)) pole.Ink(kTimber).Rod({0, -0.3f, 0}, {0, 1.2f, 0}, 0.05f);
  m.Ink(kCedar).Rod({-1, 1.1f, 0}, {1, 1.1f, 0}, 0.04f);
  // The bar lies at 1.1 with a radius of 0.04, so 1.06 is its underside. From there the fish hang
  // 0.64 down.
  for (auto fish : m.Up(1.06f).Row(4, 1.1f)) {
    fish.Ink(kMist, kSea)
        .Slab({{0, -0.14f},
               {0.1f, 0},
               {-0.1f, 0},
               {-0.03f, -0.14f},
               {-0.11f, -0.4f},
               {0, -0.64f},
               {0.11f, -0.4f}},
              0.04f);
  }
  Kit::Barrel(m.At(1.15f, 0, -0.3f).Scaled(0.8f));
}

void Features::Villager(MeshBuilder m) {
  m = m.Yaw(m.Vary(110, 250));
  // Body, head and hat share this builder and bend as one, upright or stooping, while the legs are
  // drawn from the unbent one.
  const MeshBuilder back = m.Up(0.3f).Pitch(m.Pick({5.f, 32.f}));
  for (auto leg : m.Row(2, 0.16f)) leg.Ink(kTanned).Rod({}, {0, 0.36f, 0}, 0.05f);
  back.Ink(m.Pick({kIndigo, kSea, kCedar})).Lathe({{0.2f, 0}, {0.19f, 0.32f}, {0.06f, 0.46f}}, 6);
  back.Up(0.54f).Ink(kSkin).Ball(0.13f, 6);
  back.Up(0.58f).Pitch(-20).Ink(kStraw).Cone(0.32f, 0, 0.18f, 8);
}

void Features::FishingBoat(MeshBuilder m) {
  // A negative x scale mirrors the scene. Boat, angler and rod are all drawn from the reassigned
  // builder, so they stay matched.
  m = m.Up(0.06f).Yaw(m.Vary(-25, 25)).Scaled(m.Pick({-0.9f, 0.9f}), 0.9f, 0.9f);
  Kit::Boat(m, false);
  Villager(m.At(-0.7f, 0.14f, 0));
  m.Ink(kStraw).Rod({-0.6f, 1.2f, -0.2f}, {-1.5f, -0.2f, -0.5f}, 0.03f);
}

void Features::Peak(MeshBuilder m) {
  // The stretch is part of the builder before rock and snow are drawn, so the snow keeps its place
  // on the slope at any height.
  m = m.AnyYaw().Faceted().Scaled(1.25f, m.Vary(0.9f, 1.2f), 1);
  m.Ink(Lerp(kPine, kSea, 0.3f), Tint(kTile, 0.3f))
      .Scalloped({{4.4f, -2.5f}, {2.5f, 0.6f}, {0.95f, 3.1f}, {0, 4}}, 4);
  m.Up(2.9f).Ink(kSnow).Frill(1.6f, 1.5f, 0.45f, 5);
}

void Features::Reeds(MeshBuilder m) {
  for (auto stem : m.Row(3, 0.4f)) {
    // Stem and plume share the lean and the scale, which keeps the plume on its tip.
    const MeshBuilder leaning = stem.Roll(m.Vary(-22, 8)).Scaled(m.Vary(0.8f, 1.2f));
    leaning.Ink(kThatch).Face({{-0.03f, 0, 0}, {0, 0.7f, 0.2f}, {0.03f, 0, 0}});
    leaning.Ink(kSnow).Face(
        {{0, 0.5f, 0.14f}, {-0.03f, 0.72f, 0.2f}, {0.2f, 0.92f, 0.25f}, {0.09f, 0.66f, 0.19f}});
  }
}

void Features::Seedlings(MeshBuilder m) {
  for (auto plant : m.Row(3, 0.9f)) Kit::Tuft(plant.Scaled(0.8f), kPine);
}

void Features::Paddy(MeshBuilder m) {
  // Bed and crop are picked as a pair, so that a ripe field never gets young green plants.
  const auto [bed, crop] = m.Pick<std::pair<Color, Color>>(
      {{Rgb(0xA5D0CB), kPine}, {Rgb(0x8FC2C4), kLeaf}, {Rgb(0xC3D080), kPine}, {Rgb(0xE2CB7C), kThatch}});
  m.Ink(Tint(kCedar, 0.3f), Tint(kLeaf, 0.15f)).Taper({3.8f, 2.8f}, {3.66f, 2.66f}, 0.1f);
  // The panel is tipped flat just above the bank's top at 0.1, so the two faces don't coincide. It
  // starts at -1.18, half of its 2.36, and so lies centred.
  m.Up(0.105f).At(0, 0, -1.18f).Pitch(90).Ink(bed).Panel(3.35f, 2.36f);
  for (float z : {-0.85f, -0.1f, 0.65f}) {
    for (auto plant : m.At(0, 0.1f, z).Row(6, 2.7f)) Kit::Tuft(plant.Scaled(0.75f), crop);
  }
  if (m.Chance(0.22f)) Villager(m.At(m.Vary(-1, 1), 0.05f, 0.3f));
}

void Features::TeaRows(MeshBuilder m) {
  for (float z : {-0.7f, 0.f, 0.7f}) m.At(0, 0, z).Scaled(5, 1, 1).Ink(kPine, kRice).Dome(0.3f, 0.42f, 8);
}

void Features::RiceRack(MeshBuilder m) {
  for (auto post : m.Row(2, 1.8f)) post.Ink(kTimber).Rod({}, {0, 1, 0}, 0.05f);
  for (auto sheaf : m.Up(0.25f).Row(5, 1.3f))
    sheaf.Ink(kGold, kStraw).Lathe({{0.2f, 0}, {0.1f, 0.62f}, {0, 0.66f}}, 5);
}

void Features::Crag(MeshBuilder m) {
  const float height = m.Vary(1.3f, 2);
  m.AnyYaw()
      .Up(height * 0.5f)
      .Scaled(1, height, 1)
      .Faceted()
      .Ink(kSlate, Tint(kStone, 0.3f))
      .Lump(1.15f, 0.18f, 6);
  // The cap's foot rises with the stone, to about 1.77 for a height of 1.3 and 2.72 for 2.
  m.Up(height * 1.36f).Ink(kPine, kLeaf).Dome(0.72f, 0.4f, 6);
  Kit::Rock(m.At(0.95f, 0, -0.5f), 0.7f);
}

void Features::Waterfall(MeshBuilder m) {
  constexpr float kDrop = 4.2f;
  m.At(0, 0, 1.9f).Ink(Shade(kSlate, 0.3f), kSlate).Taper({4, 2.6f}, {3, 2.2f}, kDrop - 0.1f);
  for (auto side : m.BothSides()) {
    Crag(side.At(2, 0.4f, 1.2f).Scaled(1.1f, 1.45f, 1.1f));
    Kit::Rock(side.At(1.5f, 0, -0.2f), 0.6f);
  }
  const std::array inks{kSea, kSnow, kShallows, kSnow, kSea, kSnow, kShallows};
  for (size_t i = 0; i < inks.size(); ++i) {
    // The 3 is the middle index of the seven inks: the strands run from -0.78 through 0 to 0.78.
    // Another number of inks needs another middle.
    const float x = 0.26f * (float(i) - 3);
    m.Ink(kSnow, inks[i])
        .Tube({{x * 1.2f, 0, 0.05f},
               {x, kDrop * 0.7f, 0.4f},
               {x * 0.9f, kDrop - 0.1f, 0.8f},
               {x * 0.8f, kDrop, 2.8f}},
              0.2f, 0.17f, 4);
  }
  for (auto foam : m.At(0, 0.1f, -0.25f).Row(5, 1.9f))
    foam.Ink(kMist, kSnow).Lump(m.Vary(0.3f, 0.45f), 0.12f);
}

void Features::WaysideShrine(MeshBuilder m) {
  m.Ink(kStone).Box(0.7f, 0.2f, 0.6f);
  m.Up(0.2f).Ink(kStone, kMist).Cone(0.2f, 0.13f, 0.42f, 6);
  m.Up(0.38f).Ink(kVermilion).Lathe({{0.21f, 0}, {0.12f, 0.25f}}, 6);
  m.Up(0.74f).Ink(kMist).Ball(0.15f, 6);
  m.Up(0.83f).Ink(kStraw).Cone(0.3f, 0, 0.16f, 7);
}

void Features::Signpost(MeshBuilder m) {
  m.Ink(kCedar).Box(0.1f, 1, 0.1f);
  // The second arm is mirrored in x, so it points the other way.
  for (auto arm : {m.Up(0.72f), m.Up(0.46f).Scaled(-1, 1, 1)}) {
    arm.Ink(kStraw).Slab({{-0.2f, 0}, {-0.2f, 0.2f}, {0.32f, 0.2f}, {0.46f, 0.1f}, {0.32f, 0}}, 0.13f);
  }
}

void Features::FallenLeaves(MeshBuilder m) {
  for (auto leaf : m.Up(0.01f).AnyYaw().Around(5, 0)) {
    // The ring has no radius of its own; this offset gives each leaf its own distance from the
    // middle.
    leaf.At(0, 0, m.Vary(0.15f, 0.8f)).Ink(m.Pick({kVermilion, kMaple, kGlow})).Disc(0.12f, 4);
  }
}

void Features::LilyPads(MeshBuilder m) {
  for (auto pad : m.Up(0.015f).AnyYaw().Around(3, 0.4f))
    pad.Ink(m.Pick({kLeaf, kRice})).Disc(m.Vary(0.2f, 0.32f), 7);
  m.Ink(kBlossom).Dome(0.12f, 0.16f, 5);
}

void Features::Castle(MeshBuilder m) {
  // The base runs from -0.6 up to 1.4, where the first storey starts.
  m.Up(-0.6f).Ink(kSlate, kStone).Taper({6.4f, 4.8f}, {4.6f, 3.4f}, 2);
  for (int storey = 0; storey < 3; ++storey) {
    // Takes 0, 0.9 and 1.8 off the width, giving storeys 4.2, 3.3 and 2.4 wide.
    const float shrink = 0.9f * float(storey);
    const MeshBuilder floor = m.Up(1.4f + 1.25f * float(storey));
    floor.Ink(kSnow).Box(4.2f - shrink, 1.05f, 3 - shrink * 0.7f);
    // The near wall lies at 0.35 * shrink - 1.5, so the windows sit 0.02 in front of it on every
    // storey.
    for (auto window : floor.At(0, 0.4f, shrink * 0.35f - 1.52f).Row(5 - storey, 3 - shrink))
      window.Ink(kInk).Panel(0.25f, 0.35f);
    Kit::TiledRoof(floor.Up(1), 5.3f - shrink, 4.1f - shrink * 0.7f, 1, Lerp(kPine, kSea, 0.5f));
  }
}
