/*
 * Holds the table of travellers and the small drawings that tell them apart: what each wears on
 * the head, holds in the hand or carries on the body. A row names its drawings as plain function
 * pointers, to be called with a builder placed at the matching spot, and a null pointer leaves
 * that spot empty. The drawings keep no state and share a few helpers for staffs, beards and hats.
 * Their offsets are fitted to the common body and to a head of radius 0.33, so a change to either
 * means going through them all.
 */
#include "Scenes/Models/Travellers/Figure.h"

using namespace Palette;

namespace {

// The origin is the hand, so the foot lies a fixed 0.78 below it and only the upper end varies. A
// top of 1.15 makes a staff 1.93 long.
void Staff(MeshBuilder m, Color wood, float top) {
  m.Ink(wood).Rod({0, -0.78f, 0}, {0, top, 0}, 0.032f, 5);
}

void Moustache(MeshBuilder m, Color hair) {
  for (auto side : m.Ink(hair).BothSides()) {
    // The points lie 0.33 to 0.35 from the head's centre, so the tube rests on the skin. It starts
    // at x = 0, where the mirrored half meets it.
    side.Tube({{0, -0.085f, 0.32f}, {0.1f, -0.125f, 0.3f}, {0.2f, -0.08f, 0.27f}}, 0.04f, 0.012f);
  }
}

// Drawn as an upright shape and then tipped 160 degrees, so it hangs down and a little forward
// from the chin. The length stretches only the taper: 0.48 puts the bend at 0.22 and the tip at
// 0.48. The moustache uses the untipped builder and so keeps its place on the face.
void Beard(MeshBuilder m, Color hair, float length) {
  m.At(0, -0.17f, 0.17f)
      .Pitch(160)
      .Scaled(1, 1, 0.7f)
      .Ink(hair)
      .Lathe({{0, -0.05f}, {0.21f, 0}, {0.18f, length * 0.45f}, {0, length}});
  Moustache(m, hair);
}

// Worn on the back of the head, so that the face shows from above.
MeshBuilder Brim(MeshBuilder m, float height) {
  // The tilt comes first, so the lift follows the tilted axis: a height of 0.29 moves the hat 0.28
  // up and 0.08 back.
  return m.Pitch(-16).Up(height);
}

void PainterHead(MeshBuilder m) {
  // Squashing the ball to 0.36 leaves it about 0.14 thick above and below its middle, which makes
  // a flat cap.
  Brim(m, 0.29f).Roll(8).Scaled(1, 0.36f, 1).Ink(kInk).Ball(0.38f, 12);
  Beard(m, kSnow, 0.48f);
}

void PainterBrush(MeshBuilder m) {
  m = m.Pitch(-14).Roll(8);
  m.Ink(kStraw).Rod({0, -0.4f, 0}, {0, 0.72f, 0}, 0.05f, 6);
  m.Up(0.68f).Ink(kInk).Cylinder(0.085f, 0.1f);
  // The bristles start at 0.78, where the collar ends (0.68 + 0.1). The first ink belongs to the
  // low end and the second to the top, so only the tip looks dipped in paint.
  m.Up(0.78f).Ink(kSnow, kVermilion).Lathe({{0.08f, 0}, {0.15f, 0.14f}, {0.11f, 0.3f}, {0, 0.52f}}, 8);
}

void StorytellerHead(MeshBuilder m) {
  const MeshBuilder scarf = m.Pitch(-28).Ink(kVermilion);
  scarf.Up(0.08f).Dome(0.37f, 0.32f, 12);
  for (auto side : scarf.BothSides())
    side.At(0.1f, 0.4f, 0.14f).Roll(25).Scaled(1.6f, 0.8f, 0.7f).Ball(0.08f, 6);
  // The dots take their places from the scarf's tilted builder, so they follow the cloth.
  for (auto dot : scarf.Up(0.2f).Around(9, 0.335f)) dot.Ink(kSnow).Ball(0.028f, 4);
}

void StorytellerPack(MeshBuilder m) {
  // The box is 0.32 deep, so its front lies at z = -0.3, against the back.
  m = m.At(0, 0.55f, -0.46f);
  m.Ink(kThatch, kStraw).Box(0.66f, 1.1f, 0.32f);
  for (float y : {0.3f, 0.75f}) m.Up(y).Ink(kCedar).Box(0.69f, 0.06f, 0.35f);
  for (auto side : m.BothSides()) side.Ink(kCedar).Rod({0.35f, -0.15f, 0.1f}, {0.35f, 1.25f, 0.1f}, 0.035f);
  // A single pole, drawn from m and not from the mirrored sides. It carries on from the right-hand
  // rod, and the pennant's upper corner at 1.38 + 0.32 = 1.7 meets its top.
  m.Ink(kCedar).Rod({0.35f, 1.2f, 0.1f}, {0.35f, 1.7f, 0.1f}, 0.025f);
  m.At(0.35f, 1.38f, 0.1f).Ink(kVermilion).Slab({{0, 0}, {0, 0.32f}, {0.5f, 0.16f}}, 0.02f);
}

void ClerkHead(MeshBuilder m) {
  m.Up(0.28f).Faceted().Ink(kSnow).Cone(0.21f, 0, 0.36f, 4);
  // The centres lie 0.35 from the middle of the head, just outside its 0.33, so the rings stand in
  // front of the face. The pitch turns them from lying flat to facing forward.
  for (auto side : m.BothSides()) side.At(0.125f, 0, 0.325f).Pitch(90).Ink(kInk).Ring(0.095f, 0.014f);
}

void Abacus(MeshBuilder m) {
  m = m.At(-0.04f, 0.04f, 0.04f);
  m.Ink(kCedar).Box(0.44f, 0.34f, 0.04f);
  // This panel is 0.01 deeper than the frame, so it shows on the front and the back alike.
  m.Up(0.04f).Ink(kSnow).Box(0.36f, 0.26f, 0.05f);
  for (float y : {0.09f, 0.17f, 0.26f}) {
    for (auto bead : m.Up(y).Row(4, 0.26f)) bead.Ink(kVermilion).Scaled(1, 0.8f, 1.4f).Ball(0.04f, 5);
  }
}

void SeerHead(MeshBuilder m) {
  const MeshBuilder hat = Brim(m, 0.18f);
  // The tube narrows from 0.32, about the head's own radius, to 0.01, and its last points bend the
  // tip to one side.
  hat.Ink(kPlum).Tube({{}, {0, 0.28f, 0}, {0.03f, 0.52f, 0}, {0.17f, 0.7f, 0}}, 0.32f, 0.01f, 10);
  hat.Ink(kGold).Ring(0.32f, 0.04f, 12);
  hat.At(0, 0.24f, 0.235f).Pitch(68).Ink(kGold).Cylinder(0.07f, 0.02f);
  Beard(m, kInk, 0.3f);
}

void SeerLantern(MeshBuilder m) {
  Staff(m, kCedar, 1);
  // The hook starts at the staff's top, at y = 1, so the two values go together. It ends just
  // below the point where the lantern hangs.
  m.Ink(kCedar).Tube({{0, 1, 0}, {-0.1f, 1.14f, 0}, {-0.26f, 1.12f, 0}, {-0.3f, 0.96f, 0}}, 0.032f, 0.02f);
  Kit::PaperLantern(m.At(-0.3f, 1, 0).Scaled(0.85f), kGold);
}

void RiceBowlHat(MeshBuilder m) {
  m = Brim(m, 0.15f).Roll(-8);
  // A dome with a rim below and a short foot on top reads as a bowl turned upside down.
  m.Ink(kSnow).Checked(Tint(kSea, 0.4f)).Dome(0.38f, 0.28f, 14);
  m.Ink(kIndigo).Ring(0.375f, 0.03f, 14);
  m.Up(0.26f).Ink(kIndigo).Cylinder(0.14f, 0.08f);
}

void RiceBall(MeshBuilder m) {
  m.Up(0.05f).Ink(kSnow).Slab(
      {{-0.14f, 0}, {-0.15f, 0.07f}, {-0.04f, 0.25f}, {0.04f, 0.25f}, {0.15f, 0.07f}, {0.14f, 0}}, 0.12f);
  // The wrap is 0.13 deep against the rice's 0.12 and starts 0.01 lower, so it stays visible on
  // both faces and underneath.
  m.Up(0.04f).Ink(kDeepPine).Box(0.11f, 0.11f, 0.13f);
}

void Chopsticks(MeshBuilder m) {
  // The sticks are 0.13 apart at the bottom and, through the factor 1.4, 0.18 at the top, so they
  // spread slightly. This part is drawn from the feet, which is why its heights reach 1.85.
  for (float x : {0.f, 0.13f})
    m.Ink(kVermilion).Tube({{x - 0.35f, 0.35f, -0.36f}, {x * 1.4f + 0.55f, 1.85f, -0.4f}}, 0.025f, 0.05f);
  m.At(-0.15f, 0.42f, 0.325f).Yaw(-24).Pitch(-10).Ink(kIndigo).Box(0.15f, 0.14f, 0.03f);
}

void Towel(MeshBuilder m) {
  // Two layers of 0.07 leave a gap of 0.01 that shows as a fold. The stripe below is a little
  // taller and deeper than both, so it wraps over them.
  for (float y : {0.31f, 0.39f}) m.Up(y).Ink(kSnow).Box(0.42f, 0.07f, 0.28f);
  m.At(-0.12f, 0.305f, 0).Ink(kSea).Box(0.05f, 0.165f, 0.29f);
}

void Bucket(MeshBuilder m) {
  Kit::Barrel(m.At(-0.04f, -0.45f, 0.06f).Scaled(0.72f, 0.56f, 0.72f));
  // The water lies a little above the middle of the hand's reach, below the handle, whose ends
  // come down to y = -0.16 on either side of it.
  m.At(-0.04f, -0.135f, 0.06f).Ink(kSea).Disc(0.18f);
  m.At(-0.04f, 0, 0.06f)
      .Ink(kTimber)
      .Tube({{-0.2f, -0.16f, 0}, {-0.12f, 0, 0}, {0.12f, 0, 0}, {0.2f, -0.16f, 0}}, 0.02f, 0.02f);
}

void LadyHair(MeshBuilder m) {
  m.At(0, 0.4f, -0.08f).Ink(kInk).Ball(0.2f, 10);
  for (auto side : m.BothSides()) side.At(0.26f, 0.1f, -0.04f).Ink(kInk).Ball(0.17f);
  m.Ink(kGold).Rod({-0.28f, 0.34f, 0.08f}, {0.4f, 0.44f, 0.05f}, 0.02f);
  // The ornament begins at the exact end of the pin, so moving one means moving the other.
  m.Ink(kGold).Tube(
      {{0.4f, 0.44f, 0.05f}, {0.5f, 0.44f, 0.05f}, {0.55f, 0.53f, 0.05f}, {0.49f, 0.62f, 0.05f}}, 0.04f,
      0.01f);
  m.At(-0.24f, 0.22f, 0.2f).Ink(kBlossom).Ball(0.07f, 6);
}

void LadyParasol(MeshBuilder m) {
  // The last step slides the parasol 0.15 down its own tilted shaft, so the hand grips it above
  // the lower end.
  Kit::Parasol(m.Pitch(-40).Roll(8).Up(-0.15f), 0.66f, 1.4f);
}

void PilgrimHat(MeshBuilder m) {
  m = Brim(m, 0.12f);
  m.Ink(kStraw).Striped(Lerp(kStraw, kThatch, 0.5f)).Dome(0.52f, 0.4f, 16);
  m.Ink(kThatch).Cylinder(0.52f, 0.02f, 16);
}

void RingedStaff(MeshBuilder m) {
  m = m.Roll(7);
  Staff(m, kCedar, 1.15f);
  // Pitched by 90 degrees, the ring stands upright and its local z points down.
  const MeshBuilder ring = m.Up(0.95f).Pitch(90).Ink(kGold);
  ring.Ring(0.15f, 0.025f);
  // The small rings sit 0.15 out and 0.16 down, 0.22 from the large ring's centre. Less their own
  // radius of 0.07, that is 0.15, so they touch the large ring and seem to hang from it.
  for (auto side : ring.BothSides()) side.At(0.15f, 0, 0.16f).Ring(0.07f, 0.018f, 8);
}

void Stole(MeshBuilder m) {
  // The roll takes the band from one shoulder down to the opposite hip, and the scaling fits the
  // circle around the body.
  m.Up(0.72f).Roll(48).Scaled(1.25f, 2.2f, 0.94f).Ink(kGold).Ring(0.33f, 0.035f, 12);
}

void JugglerCap(MeshBuilder m) {
  // BothSides would give both halves the same ink, so the mirror is made by hand with a scale of
  // -1, each half paired with its own colour.
  for (auto [side, cloth] : {std::pair{m, kVermilion}, {m.Scaled(-1, 1, 1), kGold}}) {
    side.Ink(cloth).Tube({{0.08f, 0.15f, 0}, {0.24f, 0.42f, 0}, {0.46f, 0.48f, 0}, {0.58f, 0.3f, 0}}, 0.25f,
                         0.02f, 8);
    side.At(0.59f, 0.25f, 0).Ink(kGlow).Ball(0.065f, 6);
  }
}

void JugglingBalls(MeshBuilder m) {
  m.Up(0.17f).Ink(kVermilion).Ball(0.1f);
  m.At(-0.2f, 0.5f, 0.05f).Ink(kRice).Ball(0.1f);
}

void HipDrum(MeshBuilder m) {
  m = m.At(0.16f, 0.5f, 0.3f).Pitch(75);
  m.Ink(kVermilion).Striped(kSnow).Cylinder(0.14f, 0.18f, 10);
  m.Up(0.18f).Ink(kSnow).Cylinder(0.16f, 0.03f, 10);
}

void HunterHead(MeshBuilder m) {
  Brim(m, 0.15f).Ink(kSnow).Striped(kSea).Ring(0.33f, 0.05f, 16);
  m.Ink(kInk).Tube({{0, 0.3f, -0.05f}, {0, 0.5f, -0.05f}}, 0.06f, 0.09f, 6);
  Moustache(m.Scaled(1.2f, 1.1f, 1), kInk);
}

void HeldCoin(MeshBuilder m) {
  m.At(0, 0.17f, -0.02f).Pitch(90).Ink(kGold).Cylinder(0.13f, 0.04f, 10);
  // The square is centred at 0.135 + 0.035 = 0.17, the coin's own centre. It is 0.05 deep against
  // 0.04, so the hole shows on both faces.
  m.Up(0.135f).Ink(kInk).Box(0.07f, 0.07f, 0.05f);
}

void GreatBundle(MeshBuilder m) {
  m = m.At(0, 1.1f, -0.52f).Scaled(1, 0.95f, 0.75f);
  m.Ink(kDeepPine, kLeaf).Ball(0.56f, 12);
  for (float tilt : {-65.f, -30.f, 5.f}) {
    // Seven headings on each of three rows give 21 rings. A negative pitch aims upward, so the
    // rows lie near the top, partway up and just under the middle. Turning each row by its own
    // tilt keeps the rings from lining up. At 0.545 they are half sunk in the ball of 0.56.
    for (auto turn : m.Yaw(tilt).Around(7, 0))
      turn.Pitch(tilt).At(0, 0, 0.545f).Pitch(90).Ink(kMist).Ring(0.055f, 0.014f, 6);
  }
}

void VeiledHat(MeshBuilder m) {
  m.Up(0.24f).Ink(kInk).Lathe({{0, 0}, {0.6f, 0}, {0.22f, 0.1f}, {0.18f, 0.22f}, {0, 0.26f}}, 14);
  // Gauze in soft folds, darker in the shade of the brim and paler toward the hem.
  m.Ink(Tint(kMist, 0.55f), Shade(kMist, 0.22f))
      .Scalloped({{0.47f, -0.42f}, {0.43f, -0.08f}, {0.39f, 0.24f}}, 9);
}

void PlainStick(MeshBuilder m) {
  Staff(m.Roll(5), kCedar, 0.5f);
}

void CookCap(MeshBuilder m) {
  // The ink is set on the kept builder, so the band and the puffs are all white.
  m = Brim(m, 0.2f).Ink(kSnow);
  m.Cylinder(0.27f, 0.3f, 12);
  for (auto puff : m.Up(0.38f).Around(5, 0.17f)) puff.Ball(0.18f);
}

void Ladle(MeshBuilder m) {
  m = m.Roll(10);
  m.Ink(kCedar).Rod({0, -0.2f, 0}, {0, 0.5f, 0}, 0.03f);
  // The negative y scale turns the dome into a cup that opens upward. Its bottom at 0.66 - 0.18 =
  // 0.48 takes in the end of the handle at 0.5, and the disc below closes the rim as the contents.
  m.Up(0.66f).Scaled(1, -1, 1).Ink(kCedar).Dome(0.18f, 0.18f, 10);
  m.Up(0.66f).Ink(kGold).Disc(0.18f, 10);
}

void Apron(MeshBuilder m) {
  // This sets the ink as well as the place, so the cloth needs none of its own and only the badge
  // changes it.
  m = m.At(0, 0.16f, 0.41f).Pitch(-5).Ink(kVermilion);
  m.Slab({{-0.2f, 0}, {-0.17f, 0.48f}, {-0.12f, 0.8f}, {0.12f, 0.8f}, {0.17f, 0.48f}, {0.2f, 0}}, 0.05f);
  m.At(0, 0.22f, 0.03f).Pitch(90).Ink(kSnow).Disc(0.09f);
}

void Ponytail(MeshBuilder m) {
  m.Ink(kInk).Tube({{0, 0.25f, -0.12f},
                    {0.06f, 0.48f, -0.22f},
                    {0.25f, 0.36f, -0.4f},
                    {0.36f, -0.1f, -0.4f},
                    {0.4f, -0.6f, -0.3f}},
                   0.14f, 0.04f, 7);
  // The pin crosses the hair near the tube's second point, where the tail is gathered.
  m.Ink(kStraw).Rod({-0.3f, 0.48f, -0.1f}, {0.34f, 0.4f, -0.1f}, 0.022f);
  m.At(-0.3f, 0.48f, -0.1f).Roll(83).Ink(kSnow, kInk).Cone(0.05f, 0, 0.17f, 6);
}

void WrittenSheet(MeshBuilder m) {
  m.Ink(kSnow).Box(0.26f, 0.5f, 0.02f);
  // The strokes share their upper point and spread downward. Their radius of 0.024 is more than
  // half the sheet's 0.02 thickness, so the ink shows on both faces.
  for (auto side : m.Ink(kInk).BothSides()) side.Rod({0, 0.42f, 0}, {0.08f, 0.2f, 0}, 0.024f);
  m.Up(0.09f).Ink(kVermilion).Box(0.05f, 0.05f, 0.03f);
}

void Scrolls(MeshBuilder m) {
  m.Ink(kSand).Rod({0.34f, 0.7f, -0.4f}, {0.3f, 0.86f, 0.42f}, 0.06f, 6);
  m.Ink(kBlossom).Rod({0.36f, 0.62f, -0.36f}, {0.38f, 0.74f, 0.4f}, 0.055f, 6);
  m.Up(0.07f).Ink(kInk).Striped(Tint(kInk, 0.12f)).Lathe({{0.43f, 0}, {0.34f, 0.58f}}, 12);
}

void BasketHat(MeshBuilder m) {
  m = Brim(m, 0.17f);
  m.Faceted().Ink(kStraw).Checked(kThatch).Lathe({{0.5f, 0}, {0.46f, 0.12f}, {0.43f, 0.24f}, {0.4f, 0.36f}},
                                                 4);
  // The lid repeats the last radius, height and four sides of the basket, so it fits the opening.
  m.Up(0.36f).Ink(kStraw).Disc(0.4f, 4);
}

void ShoulderPole(MeshBuilder m) {
  for (auto side : m.At(0, 0, -0.2f).BothSides()) {
    side.Ink(kStraw).Tube({{0, 1.14f, 0}, {0.4f, 1.13f, 0}, {0.7f, 1.07f, 0}}, 0.04f, 0.035f);
    // The cords leave the pole at one point and spread in z to reach the lid, which spans y = 0.51
    // to 0.56, so their ends at 0.55 are hidden in it.
    for (float z : {-0.12f, 0.12f}) side.Ink(kInk).Rod({0.63f, 1.08f, 0}, {0.63f, 0.55f, z}, 0.012f, 3);
    side.At(0.63f, 0.24f, 0).Ink(kCedar).Box(0.24f, 0.27f, 0.3f);
    side.At(0.63f, 0.51f, 0).Ink(kPlank).Box(0.27f, 0.05f, 0.33f);
  }
}

void FeatheredHat(MeshBuilder m) {
  m = Brim(m, 0.17f);
  m.Ink(kStraw).Striped(Lerp(kStraw, kThatch, 0.5f)).Cone(0.58f, 0, 0.36f, 16);
  m.At(-0.15f, 0.2f, 0.05f)
      .Roll(28)
      .Ink(kVermilion)
      .Slab({{0, 0}, {-0.08f, 0.25f}, {0, 0.55f}, {0.08f, 0.28f}}, 0.03f);
}

void Spyglass(MeshBuilder m) {
  m = m.Roll(15).Pitch(20);
  m.Up(-0.1f).Ink(kGold).Cylinder(0.05f, 0.36f);
  // The wide tube starts at 0.24 and the narrow one ends at 0.26, so they overlap and stay joined.
  m.Up(0.24f).Ink(kVermilion).Cylinder(0.075f, 0.2f);
}

void StrawCape(MeshBuilder m) {
  // The upper layer starts at 0.8, below the lower one's top at 0.58 + 0.34 = 0.92, so no body
  // shows between them.
  for (float y : {0.58f, 0.8f}) {
    m.At(0, y, -0.17f)
        .Scaled(1.15f, 1, 0.9f)
        .Ink(kStraw)
        .Striped(kThatch)
        .Lathe({{0, 0.05f}, {0.47f, 0}, {0.22f, 0.34f}}, 18);
  }
}

void GamblerHead(MeshBuilder m) {
  Brim(m.Roll(-16), 0.2f)
      .Ink(kStraw)
      .Striped(Lerp(kStraw, kThatch, 0.5f))
      .Lathe({{0, 0}, {0.54f, 0}, {0.4f, 0.14f}, {0, 0.24f}}, 16);
  // Turned 22 degrees to one side, the patch reaches 0.345 from the centre and so stands just
  // proud of the face.
  m.Yaw(22).At(0, 0, 0.3f).Pitch(90).Ink(kInk).Cylinder(0.085f, 0.045f);
  m.Roll(-10).Up(0.05f).Ink(kInk).Ring(0.33f, 0.012f, 14);
}

void HeldDie(MeshBuilder m) {
  m = m.At(-0.03f, 0.24f, 0.03f).Roll(15).Yaw(20);
  // A box rises from its base, so lowering it by half its size centres the die on the builder. The
  // faces can then be found at 0.15 in each direction.
  m.Up(-0.15f).Ink(kSnow).Box(0.3f, 0.3f, 0.3f);
  m.Up(0.155f).Ink(kVermilion).Disc(0.06f);
  // The marks float 0.005 off the surface, since at 0.15 they would share its plane. The yaw of 45
  // degrees puts the four pips toward the corners.
  for (auto face : m.Around(4, 0.155f)) {
    for (auto pip : face.Pitch(90).Yaw(45).Around(4, 0.1f)) pip.Ink(kInk).Disc(0.035f, 6);
  }
}

void Hood(MeshBuilder m) {
  // Tipped back by 72 degrees, the dome covers the back of the head and its open side faces
  // forward; the ring then trims the edge around the face.
  const MeshBuilder hood = m.Pitch(-72).Up(-0.1f).Ink(Lerp(kGold, kCedar, 0.4f));
  hood.Dome(0.4f, 0.54f, 12);
  hood.Ink(kGold).Ring(0.37f, 0.05f, 12);
  m.At(0, 0.3f, 0.17f).Ink(kMist).Ball(0.1f);
}

void AmuletBranch(MeshBuilder m) {
  m = m.Roll(12).Ink(kCedar);
  m.Rod({0, -0.2f, 0}, {0, 0.85f, 0}, 0.028f);
  for (auto [tip, silk] : {std::pair{Vec3(-0.25f, 0.45f, 0), kRice},
                           {Vec3(0.16f, 0.66f, 0.16f), kSea},
                           {Vec3(-0.22f, 0.82f, 0), kVermilion}}) {
    // A twig leaves the branch 0.15 below its tip's height and so slopes upward. The amulet's
    // outline starts at (0, 0) and goes down, which makes it hang from the tip.
    m.Rod({0, tip.y - 0.15f, 0}, tip, 0.018f);
    m.At(tip).Ink(silk).Slab({{0, 0}, {0.06f, -0.07f}, {0.06f, -0.22f}, {-0.06f, -0.22f}, {-0.06f, -0.07f}},
                             0.04f);
  }
}

using enum Figure::Cut;
using enum Figure::Weave;
using enum Figure::Look;

constexpr Color kCloak = Rgb(0x62615F);

// clang-format off
constexpr Figure kFigures[] = {
    {"Pellardin", kSea, kIndigo, Robe, Plain, {0.9f, 1.02f}, kSkin, kSnow, Smiling, PainterHead, PainterBrush},
    {"Ostrane", kRice, kPine, Robe, Plain, {0.97f, 0.98f}, kSkin, kInk, Bright, StorytellerHead, nullptr, StorytellerPack},
    {"Vadrel", kMist, kStone, Robe, Stripes, {0.8f, 1.03f}, kSkin, kInk, Bright, ClerkHead, Abacus},
    {"Tamberlo", kPlum, kGold, Robe, Plain, {0.92f, 1.08f}, kSkin, kInk, Smiling, SeerHead, SeerLantern},
    {"Quillon", kCedar, kGold, Jacket, Plain, {0.85f, 0.74f}, kSkin, kInk, Bright, RiceBowlHat, RiceBall, Chopsticks},
    {"Brevanco", kSnow, kIndigo, Robe, Stripes, {1.35f, 1}, kSkin, kInk, Smiling, Towel, Bucket},
    {"Lunedrix", kBlossom, kVermilion, Robe, Plain, {0.85f, 1.02f}, kSkin, kInk, Bright, LadyHair, LadyParasol},
    {"Corvesti", kSnow, kMist, Robe, Plain, {1, 1}, kSkin, kTanned, Smiling, PilgrimHat, RingedStaff, Stole},
    {"Falbrin", kGold, kVermilion, Jacket, Checks, {0.92f, 1}, kSkin, kInk, Bright, JugglerCap, JugglingBalls, HipDrum},
    {"Orlevant", kIndigo, kSnow, Jacket, Plain, {1.22f, 0.92f}, kTanned, kInk, Bright, HunterHead, HeldCoin, GreatBundle},
    {"Neutre", kCloak, kInk, Robe, Plain, {1, 1}, kMist, kInk, Hidden, VeiledHat, PlainStick},
    {"Drusk", kSnow, kGold, Robe, Plain, {1.25f, 0.94f}, kSkin, kCedar, Smiling, CookCap, Ladle, Apron},
    {"Peyl", kSnow, kInk, Robe, Plain, {0.86f, 1}, kSkin, kInk, Bright, Ponytail, WrittenSheet, Scrolls},
    {"Morvath", kPine, kStraw, Jacket, Plain, {1.25f, 1.04f}, kTanned, kInk, Bright, BasketHat, nullptr, ShoulderPole},
    {"Skellibrand", kLeaf, kIndigo, Jacket, Plain, {0.82f, 1.06f}, kTanned, kCedar, Bright, FeatheredHat, Spyglass, StrawCape},
    {"Ansefor", kPlum, kInk, Robe, Checks, {1, 1}, kSkin, kInk, Bright, GamblerHead, HeldDie},
    {"Tolvering", kThatch, kPlum, Robe, Plain, {1.02f, 0.74f}, kSkin, kMist, Smiling, Hood, AmuletBranch},
};
// clang-format on

}  // namespace

std::span<const Figure> AllFigures() {
  return kFigures;
}

// Returns a pointer into the static table, which stays valid for the whole run. Names must match
// exactly, and a miss is not logged here, so the caller has to check for null before using the
// result.
const Figure* FindFigure(std::string_view name) {
  const auto found = std::ranges::find(kFigures, name, &Figure::name);
  return found == std::end(kFigures) ? nullptr : found;
}
