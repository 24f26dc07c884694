/*
 * Draws the meals as meshes, with a MeshBuilder passed by value as a pen that carries position,
 * turn, scale and ink. A vessel helper draws a plate, bowl, board or box and returns a pen on its
 * surface; the dish then places its food relative to that pen. Moving a pen gives a new one, so a
 * change lasts only where the result is kept. The Dish template turns a drawing function into two
 * plain function pointers, one for each serving, and kDishes files them under the slugs by which
 * Models::ItemMesh finds them.
 */
#include "Scenes/Models/Items/Items.h"

using namespace Palette;

namespace {

// The table may hold two copies of one meal: the second comes in other ware, so that it reads as a second
// serving and not as the first one drawn twice.
enum class Serving { First, Second };

Color Ware(Serving serving, Color first, Color second) {
  return serving == Serving::First ? first : second;
}

// Each vessel returns a pen on the surface where the food lies.
MeshBuilder Plate(MeshBuilder m, Color rim) {
  m.Ink(rim).Lathe({{0.3f, 0}, {0.52f, 0.08f}, {0.5f, 0.1f}, {0.4f, 0.06f}}, 20);
  m.Up(0.06f).Ink(kSnow).Disc(0.4f, 20);
  return m.Up(0.065f);
}

// The filling is a flat lid and not a volume. Its radius of 0.42 is a little more than the inner
// wall's at height 0.36, about 0.412, so no gap shows. The pen lies on the filling, and a negative
// Up sinks food into it.
MeshBuilder Bowl(MeshBuilder m, Color glaze, Color band, Color filling) {
  m.Ink(Shade(glaze, 0.4f)).Cylinder(0.19f, 0.06f, 16);
  m.Ink(Shade(glaze, 0.15f), glaze)
      .Lathe({{0.18f, 0.05f}, {0.34f, 0.14f}, {0.43f, 0.28f}, {0.46f, 0.4f}}, 20);
  m.Ink(band).Lathe({{0.46f, 0.4f}, {0.465f, 0.44f}, {0.43f, 0.44f}, {0.41f, 0.35f}}, 20);
  m.Up(0.36f).Ink(filling).Disc(0.42f, 20);
  return m.Up(0.36f);
}

MeshBuilder Board(MeshBuilder m, Color wood = kPlank) {
  for (auto foot : m.Row(2, 0.6f)) foot.Ink(kCedar).Box(0.1f, 0.09f, 0.56f);
  // The plank reaches from 0.09 to 0.16, and the returned pen is 0.005 above it.
  m.Up(0.09f).Ink(wood).Box(1, 0.07f, 0.62f);
  return m.Up(0.165f);
}

// The box is a solid block with a thin coloured sheet on top and a wall 0.06 high around it, which
// makes the contents look sunk in. The pen is on the sheet, 0.05 below the top of the wall. The
// crests stand at -0.342, just in front of the face at -0.34.
MeshBuilder LacquerBox(MeshBuilder m, float height, Serving serving) {
  m.Ink(Ware(serving, kInk, Shade(kVermilion, 0.2f))).Box(0.92f, height, 0.68f);
  for (auto crest : m.At(0, height / 2, -0.342f).Row(3, 0.54f)) DrawBlossom(Upright(crest), 0.07f, kGold);
  const MeshBuilder rim = m.Up(height).Ink(Ware(serving, kVermilion, kInk));
  rim.Box(0.92f, 0.01f, 0.68f);
  for (auto side : rim.Row(2, 0.9f)) side.Box(0.04f, 0.06f, 0.7f);
  for (float z : {-0.33f, 0.33f}) rim.At(0, 0, z).Box(0.92f, 0.06f, 0.04f);
  return rim.Up(0.01f);
}

void RiceBall(MeshBuilder m) {
  m.Ink(kSnow).Slab({{-0.2f, 0},
                     {-0.26f, 0.05f},
                     {-0.26f, 0.14f},
                     {-0.08f, 0.43f},
                     {0, 0.46f},
                     {0.08f, 0.43f},
                     {0.26f, 0.14f},
                     {0.26f, 0.05f},
                     {0.2f, 0}},
                    0.2f);
  // At 0.22 deep against the rice's 0.2, the band stands out by 0.01 on both faces.
  m.Ink(kInk).Box(0.18f, 0.19f, 0.22f);
  m.At(0, 0.31f, -0.09f).Ink(kVermilion).Ball(0.04f);
}

void Mushroom(MeshBuilder m) {
  m.Ink(kSand).Cylinder(0.04f, 0.08f);
  m.Up(0.06f).Ink(kTimber, kCedar).Dome(0.13f, 0.08f, 10);
  // Two bars crossed at right angles mark the cap. They top out at 0.143, just over the cap's
  // 0.14, so they show near its middle.
  for (float turn : {45.f, -45.f}) m.Up(0.125f).Yaw(turn).Ink(kSand).Box(0.12f, 0.018f, 0.02f);
}

void Tofu(MeshBuilder m, float size) {
  m.AnyYaw().Ink(kSnow).Box(size, size * 0.8f, size);
}

void Lemon(MeshBuilder m) {
  m.Ink(kGold, kGlow).Scaled(1, 1, 0.4f).Dome(0.12f, 0.12f, 10);
}

void Prawn(MeshBuilder m) {
  m.Ink(kThatch, kGlow)
      .Tube({{-0.3f, 0.07f, 0}, {-0.22f, 0.08f, 0}, {0, 0.13f, 0}, {0.16f, 0.23f, 0}, {0.24f, 0.33f, 0}},
            0.1f, 0.05f, 7);
  // The height follows the body as it rises: x = -0.28 gives 0.10 and x = -0.04 gives 0.16.
  for (float x : {-0.28f, -0.16f, -0.04f}) m.At(x, 0.17f + x * 0.25f, 0).Ink(kGold, kGlow).Lump(0.09f, 0.25f);
  m.At(0.23f, 0.31f, 0)
      .Roll(-30)
      .Ink(kVermilion)
      .Slab({{0, 0}, {-0.1f, 0.2f}, {0, 0.14f}, {0.1f, 0.2f}}, 0.04f);
}

void OmeletteSlice(MeshBuilder m) {
  // The pitch turns the cylinder's axis from up to +z. Starting at z = -0.07 with a length of
  // 0.14, the slice is centred, and the rings drawn at the pen lie on its front face.
  m = m.At(0, 0.13f, -0.07f).Scaled(1.3f, 1, 1).Pitch(90);
  m.Ink(kGold, kGlow).Cylinder(0.135f, 0.14f, 10);
  for (float radius : {0.04f, 0.085f}) m.Ink(kMaple).Ring(radius, 0.008f);
}

void DumplingStick(MeshBuilder m) {
  m.Ink(kPlank).Rod({-0.5f, 0.1f, 0}, {0.38f, 0.1f, 0}, 0.016f);
  // The balls are 0.2 apart with a radius of 0.11, so neighbours press into each other by 0.02.
  m.At(-0.2f, 0.1f, 0).Ink(kRice).Ball(0.11f, 12);
  m.At(0, 0.1f, 0).Ink(kSnow).Ball(0.11f, 12);
  m.At(0.2f, 0.1f, 0).Ink(kBlossom).Ball(0.11f, 12);
}

// Three below and one on top.
std::vector<MeshBuilder> Heap(MeshBuilder m, float radius) {
  // For a radius of 0.15 the lower three stand 0.168 from the middle, about 0.29 from one another,
  // and the top one is 0.2175 up. Slightly larger fruit therefore touches.
  std::vector<MeshBuilder> places = m.Around(3, radius * 1.12f);
  places.push_back(m.Up(radius * 1.45f));
  return places;
}

void RiceBalls(MeshBuilder m, Serving serving) {
  // The first serving has no plate and lies on its leaf alone. Scaling the returned pen shrinks
  // what is drawn next, not the plate.
  if (serving == Serving::Second) m = Plate(m, kIndigo).Scaled(0.85f);
  DrawLeaf(m.Up(0.02f).Scaled(1, 1, 1.4f), 1.15f);
  RiceBall(m.At(-0.16f, 0.03f, -0.1f).Yaw(-10));
  RiceBall(m.At(0.18f, 0.03f, 0.14f).Yaw(12));
}

void MisoBroth(MeshBuilder m, Serving serving) {
  m = Bowl(m, Ware(serving, kVermilion, kInk), Ware(serving, kInk, kGold), kPlank);
  // The cubes start 0.02 under the broth and are 0.08 high, so 0.06 of them shows.
  for (auto cube : m.Up(-0.02f).Around(3, 0.2f)) Tofu(cube, 0.1f);
  for (auto leek : m.Yaw(30).Around(5, 0.29f)) leek.Ink(kRice).Ring(0.035f, 0.014f, 6);
  DrawLeaf(m.Up(0.01f), 0.2f);
}

void SweetDumplings(MeshBuilder m, Serving serving) {
  m = Plate(m, Ware(serving, kShallows, kBlossom)).Yaw(-20);
  for (float z : {-0.13f, 0.13f}) DumplingStick(m.At(0, 0, z).Roll(z > 0 ? 10 : 3));
}

void PickledPlums(MeshBuilder m, Serving serving) {
  m = Plate(m, Ware(serving, kSea, kGold));
  DrawLeaf(m.At(-0.1f, 0.01f, -0.12f).Yaw(20), 0.6f);
  for (auto plum : Heap(m.Up(0.14f), 0.15f))
    plum.Ink(Shade(kVermilion, 0.25f), kVermilion).Lump(0.155f, 0.06f, 10);
}

void RoastChestnuts(MeshBuilder m, Serving serving) {
  m.Ink(Ware(serving, kPlank, kCedar))
      .Checked(kStraw)
      .Lathe({{0.25f, 0}, {0.37f, 0.08f}, {0.44f, 0.16f}, {0.47f, 0.24f}}, 24);
  m.Up(0.24f).Ink(kStraw).Ring(0.47f, 0.03f, 20);
  // This disc is a false floor just below the brim, so a few nuts are enough to make the basket
  // look full.
  m.Up(0.2f).Ink(kThatch).Disc(0.46f, 20);
  std::vector<MeshBuilder> places = m.Up(0.2f).Around(5, 0.26f);
  places.push_back(m.Up(0.33f));
  for (auto nut : places) {
    nut.Pitch(m.Vary(0, 25))
        .Ink(kPlank, kTimber)
        .Lathe({{0, 0}, {0.13f, 0.03f}, {0.15f, 0.11f}, {0.1f, 0.2f}, {0, 0.28f}});
  }
}

void BeanCake(MeshBuilder m, Serving serving) {
  m = Plate(m, Ware(serving, kLeaf, kSea)).Yaw(-22);
  for (float z : {-0.14f, 0.12f}) {
    m.At(0, 0, z).Ink(Shade(kPlum, 0.2f), kPlum).Box(0.48f, 0.32f, 0.18f);
    // The slab's front is 0.09 from its middle, so discs at 0.092 sit just before it. Upright
    // turns them to face the same way.
    for (auto nut : m.At(0, 0, z - 0.092f).Row(3, 0.28f))
      Upright(nut.Up(m.Vary(0.08f, 0.24f))).Ink(kGlow).Disc(0.035f);
  }
  DrawBlossom(m.At(0, 0.32f, 0.12f), 0.09f, kBlossom);
}

void BuckwheatNoodles(MeshBuilder m, Serving serving) {
  m = Bowl(m, Ware(serving, kIndigo, kVermilion), kSnow, kCedar);
  // Wider rings lie lower, from 0.05 at radius 0.1 to 0.008 at 0.31, which heaps the noodles up in
  // the middle.
  for (float radius : {0.1f, 0.17f, 0.24f, 0.31f})
    m.At(m.Vary(-0.04f, 0.04f), 0.07f - radius * 0.2f, 0).Ink(kSand).Ring(radius, 0.025f, 14);
  for (auto strand : m.Row(4, 0.15f))
    strand.Ink(kSand).Tube({{-0.05f, 0, -0.06f}, {0, 0.36f, -0.04f}, {0, 0.4f, 0}, {0, 0.05f, 0.06f}}, 0.02f,
                           0.02f);
  // Above the middle of the bowl the sticks pass at about 0.367 and 0.457. The strands peak at
  // 0.4, between the two, so they look gripped.
  for (float y : {0.35f, 0.44f})
    m.Ink(kVermilion).Tube({{-0.2f, y - 0.02f, 0}, {0.55f, y + 0.12f, 0}}, 0.014f, 0.025f);
  m.At(0.24f, 0.05f, -0.16f).Ink(kSnow).Cylinder(0.09f, 0.03f);
  m.At(0.24f, 0.08f, -0.16f).Ink(kBlossom).Ring(0.04f, 0.012f);
}

void GrilledSkewers(MeshBuilder m, Serving serving) {
  // The yaw and the lift apply to the returned pen, so the food lies askew on a straight board. At
  // 0.08 up, lumps of radius 0.095 just reach the wood.
  m = Board(m, Ware(serving, kPlank, kTimber)).Yaw(-14).Up(0.08f);
  for (float z : {-0.19f, 0.f, 0.19f}) {
    m.Ink(kSand).Rod({-0.55f, 0, z}, {0.45f, 0, z}, 0.014f);
    for (auto meat : m.At(0, 0, z).Row(3, 0.52f)) meat.Ink(kCedar, kMaple).Lump(0.095f, 0.15f, 8);
    m.Ink(kRice).Rod({-0.2f, 0, z}, {0.2f, 0, z}, 0.06f, 8);
  }
}

void SimmeredTofu(MeshBuilder m, Serving serving) {
  m = Bowl(m, Ware(serving, Tint(kPine, 0.3f), kIndigo), kSnow, kGold);
  for (auto cube : m.Up(-0.02f).Around(3, 0.19f)) Tofu(cube, 0.21f);
  // The lower cubes end at 0.168 - 0.02 = 0.148, so the fourth rests on them from 0.14 and ends at
  // 0.292, under the leaf at 0.31.
  Tofu(m.Up(0.14f), 0.19f);
  DrawLeaf(m.Up(0.31f), 0.2f);
}

void RolledOmelette(MeshBuilder m, Serving serving) {
  m = Board(m, Ware(serving, kPlank, kTimber));
  DrawLeaf(m.Up(0.01f).Scaled(1, 1, 1.3f), 0.9f);
  for (auto slice : m.Yaw(-15).Row(3, 0.52f)) OmeletteSlice(slice.Yaw(40).Pitch(12));
  m.At(0.36f, 0, -0.19f).Ink(kSnow).Dome(0.08f, 0.1f);
}

void SteamedBuns(MeshBuilder m, Serving serving) {
  m.Ink(Ware(serving, kPlank, kCedar)).Cylinder(0.47f, 0.24f, 20);
  for (float y : {0.04f, 0.24f}) m.Up(y).Ink(kStraw).Ring(0.47f, 0.035f, 20);
  for (auto bun : m.Up(0.24f).Around(3, 0.23f)) {
    bun.Ink(kSnow).Lathe({{0.16f, 0}, {0.2f, 0.08f}, {0.16f, 0.18f}}, 14);
    // Begins at the radius and height where the plain half ended, so the striped top joins without
    // a step.
    bun.Ink(kSnow).Striped(kSand).Lathe({{0.16f, 0.18f}, {0.05f, 0.26f}, {0, 0.32f}}, 14);
  }
}

void MushroomRice(MeshBuilder m, Serving serving) {
  m = Bowl(m, Ware(serving, kSnow, kSea), Ware(serving, kIndigo, kSnow), kSand);
  m.Ink(kStraw, kGlow).Dome(0.4f, 0.27f, 14);
  // Around with radius 0 gives three headings at one point. Tilting by 28 degrees and then going
  // up 0.38 leads 0.18 outwards and to about 0.20 above the rim surface, so the stems start inside
  // the mound of rice.
  for (auto place : m.Up(-0.14f).Around(3, 0)) Mushroom(place.Pitch(28).Up(0.38f));
  DrawLeaf(m.Up(0.3f), 0.16f);
}

void GlazedEel(MeshBuilder m, Serving serving) {
  m = LacquerBox(m, 0.26f, serving);
  m.Ink(kSnow).Box(0.86f, 0.05f, 0.62f);
  for (float z : {-0.15f, 0.15f}) {
    m.At(0, 0.05f, z).Ink(kCedar, kMaple).Taper({0.8f, 0.27f}, {0.76f, 0.2f}, 0.08f);
    for (auto sear : m.At(0, 0.13f, z).Row(5, 0.6f)) sear.Ink(kTimber).Box(0.02f, 0.004f, 0.2f);
  }
  DrawLeaf(m.Up(0.15f).Yaw(-25), 0.24f);
}

void SeaBream(MeshBuilder m, Serving serving) {
  // The scale is applied before the plate is drawn, and the returned pen keeps it, so plate and
  // fish are both stretched.
  m = Plate(m.Scaled(1.1f, 1, 0.85f), Ware(serving, kShallows, kIndigo));
  DrawLeaf(m.At(0, 0.01f, -0.12f), 0.8f);
  Lemon(m.At(0.25f, 0, -0.26f));
  m = m.At(-0.08f, 0.2f, 0).Pitch(38);
  // The flattening is not stored in m, so the fins and the eye keep their own proportions.
  m.Scaled(1.55f, 1, 0.42f).Ink(kSnow, Lerp(kBlossom, kVermilion, 0.6f)).Ball(0.24f, 14);
  const MeshBuilder fin = m.Ink(kVermilion);
  fin.Slab({{0.3f, 0}, {0.58f, 0.22f}, {0.5f, 0}, {0.58f, -0.2f}}, 0.03f);
  fin.Slab({{0, 0.1f},
            {-0.18f, 0.19f},
            {-0.12f, 0.35f},
            {-0.04f, 0.28f},
            {0.03f, 0.37f},
            {0.1f, 0.27f},
            {0.2f, 0.31f},
            {0.26f, 0.14f}},
           0.02f);
  fin.At(0, 0, -0.1f).Slab({{-0.08f, 0}, {0.1f, 0.02f}, {0.04f, -0.12f}}, 0.02f);
  m.At(-0.24f, 0.05f, -0.055f).Ink(kSnow).Ball(0.045f);
  // The pupil reaches z = -0.11 and the white -0.1, so the pupil stays visible in front.
  m.At(-0.245f, 0.05f, -0.085f).Ink(kInk).Ball(0.025f);
}

void CrispPrawns(MeshBuilder m, Serving serving) {
  m = Plate(m, Ware(serving, kShallows, kIndigo));
  // One formula sets the three apart: z = -0.17 gives a yaw of about 12 and hardly any roll, z =
  // 0.21 a yaw of about -15 and a roll of 11.
  for (float z : {-0.17f, 0.02f, 0.21f}) Prawn(m.At(0, z * 0.15f + 0.02f, z).Yaw(-z * 70).Roll(z * 30 + 5));
  Lemon(m.At(0.22f, 0, -0.28f));
}

void HotPot(MeshBuilder m, Serving serving) {
  // The flames are drawn before the pen is raised, so they stand on the ground, outside the pot's
  // foot of radius 0.19.
  for (auto flame : m.Around(8, 0.24f)) flame.Ink(kVermilion, kGold).Cone(0.08f, 0, 0.22f, 5);
  m = Bowl(m.Up(0.08f), Ware(serving, Tint(kInk, 0.12f), Shade(kCedar, 0.2f)), kInk, kMaple);
  for (auto side : m.BothSides()) side.At(0.5f, 0, 0).Ink(kInk).Ring(0.09f, 0.025f);
  Mushroom(m.At(0.02f, 0.03f, 0.14f));
  Tofu(m.At(0.24f, 0, 0.04f), 0.16f);
  for (float turn : {10.f, 55.f}) DrawLeaf(m.At(-0.2f, 0.12f, 0.08f).Yaw(turn).Roll(-35).Pitch(-30), 0.4f);
  for (auto slice : m.At(-0.05f, 0.02f, -0.2f).Row(3, 0.28f))
    slice.Roll(18).Ink(kBlossom).Cylinder(0.09f, 0.025f, 10);
}

void LacquerFeast(MeshBuilder m, Serving serving) {
  // The first box's pen is 0.01 above its block and the wall ends at 0.06, so going up 0.05 sets
  // the second box exactly on the wall of the first.
  m = LacquerBox(LacquerBox(m, 0.19f, serving).Up(0.05f), 0.19f, serving);
  // Two bars divide the box into four compartments, and the foods below are scaled to fit one
  // quarter each.
  m.Ink(kVermilion).Box(0.9f, 0.05f, 0.03f);
  m.Ink(kVermilion).Box(0.03f, 0.05f, 0.66f);
  RiceBall(m.At(0.22f, 0, 0.17f).Scaled(0.65f));
  Prawn(m.At(-0.2f, 0, 0.17f).Scaled(0.62f));
  for (auto slice : m.At(-0.22f, 0, -0.16f).Row(2, 0.2f)) OmeletteSlice(slice.Scaled(0.6f));
  DumplingStick(m.At(0.24f, 0, -0.16f).Scaled(0.55f));
}

void CrabClaws(MeshBuilder m, Serving serving) {
  m = Plate(m, Ware(serving, kShallows, kIndigo));
  DrawLeaf(m.Up(0.01f).Scaled(1, 1, 1.4f), 0.75f);
  Lemon(m.At(0, 0, -0.26f));
  // One claw is drawn at positive x and BothSides mirrors it. The inner BothSides does the same
  // for the two halves of the pincer.
  for (auto side : m.BothSides()) {
    const MeshBuilder claw = side.At(0.1f, 0.06f, -0.12f).Pitch(42).Roll(-22).Ink(kVermilion, kMaple);
    claw.Rod({}, {0, 0.18f, 0}, 0.065f, 8);
    claw.Up(0.28f).Scaled(1, 1.15f, 0.7f).Ball(0.16f, 10);
    for (auto pincer : claw.BothSides())
      pincer.Tube({{0.06f, 0.34f, 0}, {0.12f, 0.5f, 0}, {0.04f, 0.68f, 0}}, 0.09f, 0.01f, 6);
  }
}

// The drawing function is a template argument, so the lambdas capture nothing and convert to the
// plain function pointers that ItemModel holds.
template <void (*Draw)(MeshBuilder, Serving)>
constexpr ItemModel Dish(std::string_view slug) {
  return {slug, [](MeshBuilder m) { Draw(m, Serving::First); },
          [](MeshBuilder m) { Draw(m, Serving::Second); }};
}

// A slug must be unique across dishes, souvenirs and treasures, because the lookup stops at the
// first match.
constexpr ItemModel kDishes[] = {
    Dish<RiceBalls>("rice-balls"),
    Dish<MisoBroth>("miso-broth"),
    Dish<SweetDumplings>("sweet-dumplings"),
    Dish<PickledPlums>("pickled-plums"),
    Dish<RoastChestnuts>("roast-chestnuts"),
    Dish<BeanCake>("bean-cake"),
    Dish<BuckwheatNoodles>("buckwheat-noodles"),
    Dish<GrilledSkewers>("grilled-skewers"),
    Dish<SimmeredTofu>("simmered-tofu"),
    Dish<RolledOmelette>("rolled-omelette"),
    Dish<SteamedBuns>("steamed-buns"),
    Dish<MushroomRice>("mushroom-rice"),
    Dish<GlazedEel>("glazed-eel"),
    Dish<SeaBream>("sea-bream"),
    Dish<CrispPrawns>("crisp-prawns"),
    Dish<HotPot>("hot-pot"),
    Dish<LacquerFeast>("lacquer-feast"),
    Dish<CrabClaws>("crab-claws"),
};

}  // namespace

std::span<const ItemModel> DishModels() {
  return kDishes;
}
