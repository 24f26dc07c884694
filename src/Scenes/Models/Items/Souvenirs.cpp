/*
 * Draws the souvenirs as meshes, one function for each slug in kSouvenirs, which SouvenirModels
 * hands to the lookup in Models::ItemMesh. Shared helpers draw a stand, cloth or garment; Rack and
 * Easel return a pen from which the piece hangs or on which it leans. Because pens are passed by
 * value, a function can go on using its own after a helper has moved a copy. Details that face the
 * viewer are set slightly before the surface at -z, so thicknesses and offsets have to be changed
 * together.
 */
#include <cmath>

#include "Scenes/Models/Items/Items.h"

using namespace Palette;

namespace {

// Two posts and a bar; returns a pen under the middle of the bar.
MeshBuilder Rack(MeshBuilder m, float width, float height) {
  for (auto post : m.Row(2, width)) {
    post.Ink(kTimber).Box(0.08f, 0.05f, 0.3f);
    post.Ink(kCedar).Rod({}, {0, height, 0}, 0.025f, 6);
  }
  // The bar goes 0.06 past each post: a width of 0.98 puts the posts at 0.49 and the ends of the
  // bar at 0.55. The returned pen is at the bar's height, so things hang from it at negative y.
  m.Ink(kCedar).Rod({-width / 2 - 0.06f, height, 0}, {width / 2 + 0.06f, height, 0}, 0.028f, 6);
  return m.Up(height);
}

// A small easel; returns a pen that leans on it.
MeshBuilder Easel(MeshBuilder m) {
  m.Ink(kTimber).Box(0.4f, 0.06f, 0.3f);
  // The returned pen is tilted, so Up on it follows the slope of the easel and not the vertical.
  return m.At(0, 0.06f, -0.06f).Pitch(20);
}

void Tassel(MeshBuilder m, float length) {
  m.Ink(kVermilion).Rod({}, {0, -length, 0}, 0.012f);
  // The cone is 0.13 high and starts 0.12 below the cord's end, so the two overlap by 0.01.
  m.Up(-length - 0.12f).Ink(kVermilion).Cone(0.045f, 0.015f, 0.13f, 6);
}

void NapkinOf(MeshBuilder m, Color border) {
  // Both squares start on the ground. The white one is 0.005 thicker and 0.04 narrower on each
  // side, which leaves the colour showing as a border.
  m.Yaw(45).Ink(border).Box(0.72f, 0.015f, 0.72f);
  m.Yaw(45).Ink(kSnow).Box(0.64f, 0.02f, 0.64f);
}

void Garment(MeshBuilder m, Color cloth, Color collar, float length) {
  // The pen keeps the cloth's ink, so the body and sleeves need no colour of their own. The bar is
  // at 0.95, so a length of 0.88 leaves the hem 0.07 above the ground.
  m = Rack(m, 0.98f, 0.95f).Ink(Shade(cloth, 0.15f), cloth);
  m.Slab({{-0.22f, 0.04f}, {0.22f, 0.04f}, {0.26f, -length}, {-0.26f, -length}}, 0.14f);
  for (auto side : m.BothSides()) {
    side.Slab({{0.2f, 0.04f}, {0.46f, 0.02f}, {0.46f, -0.42f}, {0.27f, -0.42f}}, 0.09f);
    side.Ink(collar).Rod({0.1f, 0.05f, -0.07f}, {-0.02f, -0.3f, -0.075f}, 0.028f);
    DrawBlossom(Upright(side.At(0.35f, -0.2f, -0.046f)), 0.065f, kSnow);
    // The body is 0.14 thick, so its front is at -0.07 and the blossom just before it. It keeps
    // 0.12 above the hem: a length of 0.62 puts it at -0.5.
    DrawBlossom(Upright(side.At(0.13f, 0.12f - length, -0.071f)), 0.07f, Tint(cloth, 0.6f));
  }
}

void TeaCaddy(MeshBuilder m) {
  m.Ink(kDeepPine, kPine).Cylinder(0.28f, 0.6f, 18);
  m.Up(0.58f).Ink(kGold).Ring(0.29f, 0.016f, 18);
  m.Up(0.6f).Ink(Tint(kPine, 0.3f)).Cylinder(0.295f, 0.2f, 18);
  m.At(0, 0.14f, -0.27f).Ink(kSnow).Box(0.18f, 0.32f, 0.03f);
  DrawLeaf(Upright(m.At(0, 0.3f, -0.29f)).Yaw(90), 0.22f);
  DrawLeaf(m.At(0.34f, 0.02f, -0.24f).Yaw(-30), 0.34f);
}

void SugarStars(MeshBuilder m) {
  NapkinOf(m, kBlossom);
  std::vector<MeshBuilder> places = m.Up(0.13f).Around(6, 0.25f);
  for (auto place : m.Up(0.3f).Around(3, 0.13f)) places.push_back(place);
  places.push_back(m.Up(0.48f));
  const std::array sugars{kBlossom, kRice, kGlow, kShallows, Tint(kPlum, 0.4f)};
  for (size_t i = 0; i < places.size(); ++i) {
    // Ten places share five colours in turn, so places 0 and 5 look alike.
    const MeshBuilder star = places[i].Ink(sugars[i % sugars.size()]);
    star.Ball(0.095f);
    for (float tilt : {35.f, 100.f}) {
      // Radius 0 gives five directions from the ball's centre, tilted by 35 or 100 degrees. A
      // spike starts at 0.07, inside the ball's 0.095, and ends at 0.14, so no gap shows at its
      // base.
      for (auto point : star.Yaw(tilt).Around(5, 0)) point.Pitch(tilt).Up(0.07f).Cone(0.04f, 0, 0.07f, 4);
    }
  }
}

void DriedPersimmons(MeshBuilder m) {
  for (auto cord : Rack(m, 0.9f, 0.92f).Row(3, 0.54f)) {
    cord.Ink(kStraw).Rod({}, {0, -0.6f, 0}, 0.012f);
    for (float y : {-0.26f, -0.6f}) {
      cord.Up(y).Scaled(1, 1.35f, 1).Ink(kVermilion, kMaple).Ball(0.105f, 10);
      // Stretched by 1.35, the fruit is about 0.142 high above its middle, so the green cap starts
      // inside it at 0.115 and comes out at the top.
      cord.Up(y + 0.115f).Ink(kPine).Cone(0.085f, 0, 0.06f, 5);
    }
  }
}

void PlumWine(MeshBuilder m) {
  const MeshBuilder flask = m.At(-0.1f, 0, 0.05f);
  flask.Ink(kSnow).Lathe({{0.2f, 0}, {0.28f, 0.14f}, {0.28f, 0.36f}, {0.21f, 0.52f}}, 16);
  // Starts at the radius and height where the white part ended, 0.21 and 0.52, so the flask has no
  // seam.
  flask.Ink(kPlum).Lathe({{0.21f, 0.52f}, {0.09f, 0.66f}, {0.08f, 0.76f}, {0.13f, 0.82f}, {0, 0.82f}}, 16);
  flask.Up(0.82f).Ink(kPlank).Cylinder(0.06f, 0.1f);
  DrawBlossom(Upright(flask.At(0, 0.26f, -0.28f)), 0.09f, kBlossom);
  m.At(0.32f, 0, -0.2f).Ink(kPlum).Cone(0.07f, 0.16f, 0.14f, 14);
  // The drink is a disc 0.003 above the cup, whose cone is 0.14 high.
  m.At(0.32f, 0.143f, -0.2f).Ink(kGold).Disc(0.135f, 14);
}

void RiceCrackers(MeshBuilder m) {
  NapkinOf(m, kVermilion);
  for (auto [place, toast] : {std::pair{Vec3(-0.17f, 0, 0.05f), kGold},
                              {Vec3(0.2f, 0, -0.02f), kMaple},
                              {Vec3(0, 0, -0.26f), kStraw}}) {
    const MeshBuilder cracker = m.At(place).Up(0.03f).Pitch(30);
    // Standing up turns the cylinder's height towards -z, so starting at 0.03 with 0.06 of
    // thickness centres the cracker on the pen. The dark band is 0.075 deep and so shows on both
    // faces.
    Upright(cracker.At(0, 0.24f, 0.03f)).Ink(toast).Cylinder(0.25f, 0.06f, 14);
    cracker.Ink(kInk).Box(0.19f, 0.24f, 0.075f);
  }
}

void HoneyJar(MeshBuilder m) {
  m.Ink(kMaple, kGold).Lathe({{0.22f, 0}, {0.34f, 0.14f}, {0.35f, 0.38f}, {0.22f, 0.58f}}, 16);
  m.Ink(kSnow).Checked(kBlossom).Lathe(
      {{0.33f, 0.5f}, {0.23f, 0.6f}, {0.25f, 0.72f}, {0.13f, 0.75f}, {0, 0.75f}}, 16);
  m.Up(0.61f).Ink(kVermilion).Ring(0.235f, 0.022f, 16);
  Upright(m.At(0, 0.27f, -0.33f)).Ink(kSnow).Cylinder(0.12f, 0.025f, 6);
  // The label's front is at -0.355, where this ball is centred, so half of it shows.
  m.At(0, 0.27f, -0.355f).Roll(90).Scaled(1, 1.5f, 0.4f).Ink(kGold, kInk).Ball(0.045f);
  m.Ink(kPlank).Rod({0.36f, 0, -0.1f}, {0.45f, 0.6f, 0}, 0.02f);
  m.At(0.46f, 0.66f, 0).Scaled(1, 1.5f, 1).Ink(kGold).Ball(0.065f);
}

void StrawHat(MeshBuilder m) {
  m.At(0, 0.03f, -0.25f).Ink(kVermilion).Ring(0.22f, 0.022f);
  // The ribbon above was drawn with the untilted pen and stays flat; from here on the hat leans.
  m = m.Up(0.16f).Pitch(-14);
  m.Ink(kStraw).Striped(Lerp(kStraw, kThatch, 0.45f)).Cone(0.52f, 0, 0.42f, 24);
  // The factor 1.24 is the cone's slope, 0.52 / 0.42. At y = 0.17 the ring gets 0.31, the cone's
  // own radius there. A new cone shape needs a new factor.
  for (float y : {0.f, 0.17f}) m.Up(y).Ink(kThatch).Ring(0.52f - y * 1.24f, 0.014f, 24);
  m.Up(0.35f).Ink(kCedar).Cone(0.1f, 0, 0.09f, 12);
}

void WoodenClogs(MeshBuilder m) {
  for (auto side : m.Up(0.08f).Pitch(-14).BothSides()) {
    const MeshBuilder clog = side.At(0.22f, 0, 0).Yaw(7);
    // These reach from -0.04 to 0.12, where the sole begins.
    for (float z : {-0.2f, 0.2f}) clog.At(0, -0.04f, z).Ink(kCedar).Box(0.32f, 0.16f, 0.08f);
    clog.Up(0.12f).Ink(kPlank).Box(0.35f, 0.07f, 0.78f);
    for (auto strap : clog.Up(0.19f).BothSides()) {
      strap.Ink(kVermilion)
          .Tube({{0, 0, 0.28f}, {0.04f, 0.1f, 0.2f}, {0.12f, 0.09f, 0.02f}, {0.15f, 0, -0.12f}}, 0.028f,
                0.028f);
    }
  }
}

void SilkSash(MeshBuilder m) {
  m = Easel(m).Up(0.52f);
  for (auto side : m.BothSides()) {
    side.Ink(kVermilion, kMaple)
        .Slab({{0.03f, 0.06f}, {0.42f, 0.27f}, {0.5f, 0.02f}, {0.42f, -0.2f}, {0.03f, -0.06f}}, 0.14f);
    side.Ink(kPlum).Slab({{0, 0}, {0.12f, 0}, {0.32f, -0.44f}, {0.18f, -0.42f}, {0.1f, -0.53f}}, 0.05f);
    DrawBlossom(Upright(side.At(0.32f, 0.03f, -0.071f)), 0.09f, kGlow);
  }
  // Deeper than the loops, 0.2 against 0.14, so the knot covers the place where both halves meet.
  m.Up(-0.11f).Ink(kGold).Box(0.17f, 0.22f, 0.2f);
}

void IndigoCoat(MeshBuilder m) {
  Garment(m, kIndigo, kSnow, 0.62f);
  // Garment moved its own copy of the pen, so m is still on the ground and 0.64 is measured from
  // there.
  m.At(0, 0.64f, -0.09f).Ink(kVermilion).Ball(0.04f);
}

void RainCape(MeshBuilder m) {
  m = m.Scaled(1, 1, 0.7f);
  for (auto [tier, straw] : {std::pair{0.f, kPlank}, {1.f, kGold}, {2.f, kStraw}}) {
    // Tiers are 0.36 high but 0.27 apart, so they overlap by 0.09. At 0.27 the lowest has narrowed
    // to 0.33 and the next starts at 0.39, so its edge hangs over like a layer of straw.
    m.Up(0.27f * tier)
        .Ink(straw)
        .Striped(Shade(straw, 0.14f))
        .Cone(0.48f - 0.09f * tier, 0.28f - 0.08f * tier, 0.36f, 26);
  }
  m.Up(0.9f).Ink(kTimber).Ring(0.13f, 0.04f);
  for (auto side : m.BothSides())
    side.Ink(kVermilion).Rod({0.1f, 0.88f, -0.16f}, {-0.08f, 0.62f, -0.3f}, 0.02f);
}

void FestivalRobe(MeshBuilder m) {
  Garment(m, kVermilion, kGlow, 0.88f);
  // The robe is 0.14 thick and this sash 0.19, so it passes around the cloth; the gold cord is a
  // little larger again.
  m.Up(0.5f).Ink(kIndigo).Box(0.49f, 0.16f, 0.19f);
  m.Up(0.57f).Ink(kGold).Box(0.5f, 0.025f, 0.2f);
}

void FoldingFan(MeshBuilder m) {
  m = Easel(m).Up(0.05f);
  for (int fold = 0; fold < 10; ++fold) {
    // Ten folds, 12 degrees apart, run from -54 to 54 and are centred on the easel.
    const MeshBuilder leaf = m.Roll(12 * float(fold) - 54);
    const auto band = [&](Color paper, float from, float to) {
      // The half width is 0.105 of the distance, close to the tangent of 6 degrees. A fold
      // therefore spans 12 degrees at any distance and meets its neighbours; another angle between
      // folds needs another factor.
      leaf.Ink(paper).Sheet(
          {{-from * 0.105f, from, 0}, {-to * 0.105f, to, 0}, {to * 0.105f, to, 0}, {from * 0.105f, from, 0}});
    };
    // The height varies from fold to fold between 0.33 and 0.47. It ends one band and starts the
    // next, so the wave leaves no gap.
    const float wave = 0.4f + 0.07f * std::sin(float(fold));
    band(kPlank, 0.02f, 0.26f);
    band(kSea, 0.26f, wave);
    band(fold % 2 ? kSnow : kPaper, wave, 0.68f);
  }
  // The outermost fold is centred at 54 and reaches 6 degrees further, so the guards lie on the
  // fan's edges at 60.
  for (auto side : m.BothSides()) side.Roll(60).Up(-0.08f).Ink(kTimber).Box(0.035f, 0.78f, 0.04f);
  Upright(m.At(0.15f, 0.52f, -0.006f)).Ink(kVermilion).Disc(0.1f, 14);
}

void BoxwoodComb(MeshBuilder m) {
  m = Easel(m);
  m.Up(0.36f).Ink(kGold).Slab({{0, 0},
                               {-0.48f, -0.04f},
                               {-0.44f, 0.12f},
                               {-0.25f, 0.23f},
                               {0, 0.26f},
                               {0.25f, 0.23f},
                               {0.44f, 0.12f},
                               {0.48f, -0.04f}},
                              0.07f);
  // The teeth are 0.37 high and the back starts at 0.36 in the middle, lower at the sides, so
  // their tops are held inside it.
  for (auto tooth : m.Row(15, 0.88f)) tooth.Ink(kPlank).Taper({0.025f, 0.02f}, {0.045f, 0.04f}, 0.37f);
  for (auto flower : m.At(0, 0.47f, -0.036f).Row(3, 0.46f)) DrawBlossom(Upright(flower), 0.075f, kVermilion);
  Tassel(m.At(0.42f, 0.45f, -0.07f), 0.25f);
}

void PaperUmbrella(MeshBuilder m) {
  Kit::Parasol(m.At(0.3f, 0.02f, -0.1f).Pitch(8).Roll(28), 0.55f, 0.9f);
}

void WindBell(MeshBuilder m) {
  m = Rack(m, 0.74f, 1);
  m.Ink(kVermilion).Rod({}, {0, -0.56f, 0}, 0.012f);
  m.Up(-0.4f).Ink(kSea, kMist).Dome(0.24f, 0.3f, 16);
  m.Up(-0.4f).Ink(kIndigo).Ring(0.24f, 0.018f, 16);
  m.At(0, -0.3f, -0.225f)
      .Pitch(18)
      .Ink(kVermilion)
      .Slab({{0.04f, 0}, {-0.03f, 0.045f}, {-0.09f, 0}, {-0.03f, -0.045f}}, 0.02f);
  m.Up(-0.48f).Ink(kGold).Ball(0.035f);
  // A box grows upwards from its pen. Going down its full 0.36 after the roll puts its top at the
  // turning point, so the strip swings from the cord's end.
  m.Up(-0.54f).Roll(16).Up(-0.36f).Ink(kShallows, kSnow).Box(0.14f, 0.36f, 0.01f);
}

void SpinningTop(MeshBuilder m) {
  m = m.Roll(-10).Pitch(-12);
  m.Ink(kCedar, kPlank).Lathe({{0, 0}, {0.05f, 0.12f}, {0.3f, 0.28f}, {0.44f, 0.46f}}, 20);
  float radius = 0.44f, y = 0.46f;
  for (Color band : {kStraw, kVermilion, kSnow, kPine}) {
    // The rings carry on from the body's rim, 0.44 wide at 0.46, and step inwards by 0.1. After
    // four bands an opening of 0.04 is left, which the handle of radius 0.05 covers from just
    // below.
    m.Ink(band).Lathe({{radius, y}, {radius - 0.1f, y + 0.015f}}, 20);
    radius -= 0.1f;
    y += 0.015f;
  }
  m.Up(0.5f).Ink(kCedar).Cylinder(0.05f, 0.32f);
}

void PaperLantern(MeshBuilder m) {
  m.Ink(kInk).Cylinder(0.2f, 0.08f, 14);
  m.Up(0.44f).Scaled(1, 1.2f, 1).Ink(kMaple, kVermilion).Ball(0.35f, 16);
  // The radius follows the stretched ball: 0.122 is just under 0.35 squared and 1.44 is 1.2
  // squared. At 0.26 it gives about 0.274. Heights beyond about 0.419 would put a negative number
  // under the root.
  for (float y : {-0.26f, -0.13f, 0.13f, 0.26f})
    m.Up(0.44f + y).Ink(Shade(kVermilion, 0.3f)).Ring(std::sqrt(0.122f - y * y / 1.44f), 0.007f, 16);
  m.Up(0.78f).Ink(kInk).Cylinder(0.2f, 0.09f, 14);
  Upright(m.Up(0.87f)).Ink(kInk).Ring(0.12f, 0.014f);
  Upright(m.At(0, 0.44f, -0.32f)).Ink(kSnow).Cylinder(0.13f, 0.035f, 14);
  DrawBlossom(Upright(m.At(0, 0.44f, -0.356f)), 0.1f, kVermilion);
}

void InkStone(MeshBuilder m) {
  const MeshBuilder stone = m.At(-0.1f, 0.08f, 0).Pitch(-12);
  stone.Ink(kSlate).Box(0.6f, 0.14f, 0.8f);
  // The two plates are 0.004 thick and lie on the stone's top at 0.14, so the hollow and the pool
  // of ink are colour and not depth.
  stone.At(0, 0.14f, -0.08f).Ink(Shade(kSlate, 0.5f)).Box(0.48f, 0.004f, 0.52f);
  stone.At(0, 0.14f, 0.27f).Ink(kInk).Box(0.48f, 0.004f, 0.16f);
  stone.At(0.05f, 0.14f, -0.05f).Roll(-14).Ink(kInk, kGold).Box(0.14f, 0.3f, 0.07f);
  m.Ink(kStraw).Rod({0.38f, 0.06f, -0.15f}, {0.4f, 0.2f, 0.45f}, 0.03f, 6);
  m.At(0.38f, 0.06f, -0.15f).Pitch(-95).Ink(kSnow, kInk).Lathe({{0.03f, 0}, {0.06f, 0.08f}, {0, 0.28f}});
}

void FoxMask(MeshBuilder m) {
  // White stays the pen's ink, so parts that name no colour, such as the snout and outer ears, are
  // white.
  m = Easel(m).Up(0.38f).Ink(kSnow);
  m.Scaled(1, 1.05f, 0.45f).Ball(0.33f, 14);
  m.At(0, -0.12f, -0.05f).Pitch(-118).Cone(0.16f, 0.05f, 0.26f, 10);
  m.At(0, -0.23f, -0.29f).Ink(kInk).Ball(0.045f);
  for (auto side : m.BothSides()) {
    side.Slab({{0.06f, 0.28f}, {0.3f, 0.58f}, {0.32f, 0.1f}}, 0.07f);
    // The inner ear is 0.085 thick against 0.07, so it stands out of the outer one by 0.0075.
    side.Ink(kVermilion).Slab({{0.16f, 0.3f}, {0.27f, 0.46f}, {0.28f, 0.22f}}, 0.085f);
    side.Ink(kInk).Tube({{0.06f, 0.02f, -0.145f}, {0.14f, 0.08f, -0.135f}, {0.23f, 0.08f, -0.1f}}, 0.02f,
                        0.012f);
    for (float y : {0.17f, -0.05f, -0.12f})
      side.Ink(kVermilion).Tube({{0.12f, y, -0.13f}, {0.24f, y + 0.03f, -0.09f}}, 0.02f, 0.01f);
    Tassel(side.At(0.35f, 0.02f, 0), 0.2f);
  }
}

void BambooFlute(MeshBuilder m) {
  // All that follows uses the flute's own axis as up, so rings and holes need just a distance
  // along it.
  m = Easel(m).At(0, 0.32f, 0).Roll(-58);
  m.Up(-0.56f).Ink(kThatch, kStraw).Cylinder(0.06f, 1.14f, 10);
  for (float y : {-0.5f, -0.28f, 0.34f, 0.52f}) m.Up(y).Ink(kTimber).Ring(0.06f, 0.014f);
  for (float y : {-0.17f, -0.07f, 0.03f, 0.13f, 0.23f}) Upright(m.At(0, y, -0.06f)).Ink(kInk).Disc(0.024f);
  // The roll of 58 undoes the flute's, so the tassel hangs down instead of along the tube.
  Tassel(m.At(0, 0.43f, -0.05f).Roll(58), 0.25f);
  DrawLeaf(Upright(m.At(-0.2f, 0.05f, 0)).Yaw(20), 0.34f);
}

void TeaBowl(MeshBuilder m) {
  m.Ink(kTimber, kCedar).Lathe({{0.18f, 0}, {0.19f, 0.06f}, {0.34f, 0.12f}, {0.39f, 0.3f}}, 14);
  // The glaze starts where the clay ends, at radius 0.39 and height 0.3, and turns inwards over
  // the lip to 0.42, below the tea's surface at 0.44.
  m.Ink(kSlate, kMist).Lathe({{0.39f, 0.3f}, {0.39f, 0.52f}, {0.35f, 0.52f}, {0.34f, 0.42f}}, 14);
  m.Up(0.44f).Ink(kRice).Disc(0.35f, 14);
  m.Ink(kGold).Tube(
      {{0.1f, 0.52f, -0.37f}, {0.05f, 0.4f, -0.385f}, {0.13f, 0.3f, -0.365f}, {0.07f, 0.14f, -0.34f}}, 0.014f,
      0.01f);
}

void PictureScroll(MeshBuilder m) {
  m = Easel(m);
  m.Up(0.04f).Ink(kPine).Box(0.8f, 0.58f, 0.02f);
  m.Up(0.1f).Ink(kSnow).Box(0.8f, 0.46f, 0.03f);
  m.Up(0.1f).Ink(kSea, kMist).Slab({{-0.32f, 0}, {-0.08f, 0.32f}, {0.18f, 0}}, 0.04f);
  Upright(m.At(0.2f, 0.43f, -0.02f)).Ink(kVermilion).Disc(0.065f, 12);
  for (auto roll : m.Row(2, 0.86f)) {
    roll.Up(0.03f).Ink(kPlum).Cylinder(0.075f, 0.6f, 10);
    roll.Up(-0.04f).Ink(kCedar).Cylinder(0.035f, 0.75f);
  }
}

void HandDrum(MeshBuilder m) {
  for (auto half : m.Up(0.34f).Yaw(-35).BothSides()) {
    // Rolling by 90 degrees lays the drum's axis along x, and the mirrored half points the other
    // way. Up now means outwards, and the two narrow ends meet in the middle.
    const MeshBuilder end = half.Roll(90);
    end.Ink(kGold, kInk).Lathe({{0.08f, 0}, {0.1f, 0.1f}, {0.2f, 0.26f}}, 12);
    end.Up(0.26f).Ink(kSnow).Cylinder(0.34f, 0.04f, 18);
    end.Up(0.3f).Ink(kInk).Ring(0.21f, 0.014f, 18);
    // The cords pass 0.2 from the axis at the waist, where the body is just 0.08 thick, and so
    // stand free of it.
    for (auto cord : end.Around(8, 0)) cord.Ink(kVermilion).Rod({0, 0, 0.2f}, {0, 0.31f, 0.3f}, 0.016f);
  }
}

// No second drawing is given, so it stays null and ItemMesh uses the same one for a second
// serving.
constexpr ItemModel kSouvenirs[] = {
    {"tea-caddy", TeaCaddy},
    {"sugar-stars", SugarStars},
    {"dried-persimmons", DriedPersimmons},
    {"plum-wine", PlumWine},
    {"rice-crackers", RiceCrackers},
    {"honey-jar", HoneyJar},
    {"straw-hat", StrawHat},
    {"wooden-clogs", WoodenClogs},
    {"silk-sash", SilkSash},
    {"indigo-coat", IndigoCoat},
    {"rain-cape", RainCape},
    {"festival-robe", FestivalRobe},
    {"folding-fan", FoldingFan},
    {"boxwood-comb", BoxwoodComb},
    {"paper-umbrella", PaperUmbrella},
    {"wind-bell", WindBell},
    {"spinning-top", SpinningTop},
    {"paper-lantern", PaperLantern},
    {"ink-stone", InkStone},
    {"fox-mask", FoxMask},
    {"bamboo-flute", BambooFlute},
    {"tea-bowl", TeaBowl},
    {"picture-scroll", PictureScroll},
    {"hand-drum", HandDrum},
};

}  // namespace

std::span<const ItemModel> SouvenirModels() {
  // The span refers to a constant table that lasts as long as the program, so callers may keep it.
  return kSouvenirs;
}
