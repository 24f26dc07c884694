/*
 * Builds the traveller models in code: meshes are drawn from the measures, colours and drawing
 * hooks of a Figure, then hung as separate parts under one body object. AddLimbs makes the parts
 * and returns a Rig that refers to them, and BuildTraveller shares that Rig among the callbacks of
 * an Animator. Those callbacks store the progress of the step and of the winning pose, and the
 * breathing loop turns both into transforms through Rig::Pose. Arms and legs are drawn about their
 * own joint, so turning the object swings the limb from the shoulder or hip.
 */
#include <cmath>
#include <numbers>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Renderer.h"
#include "Scenes/Models/Models.h"
#include "Scenes/Models/Travellers/Figure.h"

using namespace Palette;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHeadRadius = 0.33f;
constexpr float kHipHeight = 0.45f;

// Width serves for depth too, so a broad build stays round when seen from above.
MeshBuilder Built(MeshBuilder m, const Figure& figure) {
  return m.Scaled(figure.build.x, figure.build.y, figure.build.x);
}

MeshBuilder Cloth(MeshBuilder m, const Figure& figure) {
  if (figure.weave == Figure::Weave::Stripes) return m.Ink(figure.cloth).Striped(figure.trim);
  if (figure.weave == Figure::Weave::Checks) return m.Ink(figure.cloth).Checked(figure.trim);
  return m.Ink(Shade(figure.cloth, 0.1f), Tint(figure.cloth, 0.08f));
}

// A pen on the skin of the head, with its y pointing out of it.
MeshBuilder OnFace(MeshBuilder m, float yaw, float drop) {
  // A `drop` of 0 looks straight ahead and more degrees look lower, as for the mouth at 26.
  // Stopping 0.008 short of the radius sinks the features a little into the skin.
  return m.Yaw(yaw).Pitch(90 + drop).Up(kHeadRadius - 0.008f);
}

void DrawFace(MeshBuilder m, const Figure& figure) {
  for (auto side : m.BothSides()) {
    const MeshBuilder eye = OnFace(side, 22, 0).Ink(kInk);
    if (figure.look == Figure::Look::Bright) {
      eye.Scaled(1, 0.45f, 1.4f).Ball(0.038f, 6);
      eye.At(0.01f, 0.016f, -0.02f).Ink(kSnow).Ball(0.013f, 4);
    } else {
      eye.Tube({{-0.055f, 0, 0.02f}, {0, 0.008f, -0.018f}, {0.055f, 0, 0.02f}}, 0.015f, 0.015f, 4);
    }
    OnFace(side, 38, 16).Ink(Lerp(figure.skin, kVermilion, 0.3f)).Dome(0.055f, 0.012f, 6);
    side.At(0.32f, -0.02f, 0).Ink(figure.skin).Ball(0.06f, 5);
  }
  OnFace(m, 0, 9).Ink(Shade(figure.skin, 0.08f)).Ball(0.035f, 5);
  OnFace(m, 0, 26)
      .Ink(Shade(kVermilion, 0.3f))
      .Tube({{-0.05f, 0, -0.015f}, {0, 0.006f, 0.012f}, {0.05f, 0, -0.015f}}, 0.013f, 0.013f, 4);
}

void DrawHead(MeshBuilder m, const Figure& figure) {
  m.Ink(figure.skin).Ball(kHeadRadius, 16);
  // The dome is 0.018 larger than the head so that the two surfaces do not coincide, and it is
  // tipped back to leave the face free.
  m.Pitch(-42).Ink(figure.hair).Dome(kHeadRadius + 0.018f, kHeadRadius + 0.018f, 16);
  if (figure.look != Figure::Look::Hidden) DrawFace(m, figure);
  figure.head(m);
}

void DrawBody(MeshBuilder m, const Figure& figure) {
  const MeshBuilder body = Built(m, figure);
  const bool robed = figure.cut == Figure::Cut::Robe;
  // The midpoint of the profile below follows the hem, at 0.39 for a robe and 0.52 otherwise, so
  // its heights keep rising.
  const float hem = robed ? 0.1f : 0.36f;
  Cloth(body, figure)
      .Lathe({{0.39f, hem},
              {0.36f, (hem + 0.68f) / 2},
              {0.32f, 0.68f},
              {0.31f, 0.88f},
              {0.25f, 1.06f},
              {0.08f, 1.16f}},
             16);
  body.Up(hem).Ink(figure.trim).Cone(0.405f, 0.395f, 0.06f, 16);
  if (figure.back) figure.back(body);
  // The head starts from `m` and not `body`, so the build moves it but does not stretch it. With
  // build.y 1 its centre is at 1.4 and its lowest point at 1.07, inside the collar that ends at
  // 1.16.
  DrawHead(m.Up(1.1f * figure.build.y + 0.3f), figure);
}

void DrawSashAndScarf(MeshBuilder m, const Figure& figure) {
  m = Built(m, figure).Ink(kWhite);
  // The sash must stay wider than the cloth beneath: 0.365 here, against about 0.345 for the short
  // cut at this height.
  m.Up(0.58f).Cone(0.365f, 0.34f, 0.2f, 16);
  for (auto side : m.BothSides()) side.At(0.13f, 0.7f, -0.36f).Roll(15).Scaled(1.5f, 1, 0.6f).Ball(0.1f, 6);
  m.Up(1.08f).Scaled(1, 1.2f, 1).Ring(0.23f, 0.1f, 12);
  m.Tube({{0.12f, 1.06f, 0.26f}, {0.17f, 0.94f, 0.34f}, {0.2f, 0.8f, 0.36f}}, 0.06f, 0.08f);
  m.Tube({{-0.1f, 1.1f, -0.24f}, {-0.24f, 1.02f, -0.42f}, {-0.36f, 1.04f, -0.58f}}, 0.07f, 0.05f);
}

// About the shoulder; `outward` is the sign of x on this side of the body.
void DrawArm(MeshBuilder m, const Figure& figure, float outward, Figure::Part carried) {
  const Vec3 hand = carried ? Vec3(0.25f * outward, -0.2f, 0.28f) : Vec3(0.2f * outward, -0.44f, 0.05f);
  // The sleeve ends at 82% of the way to the hand, so the hand shows beyond it.
  const Vec3 cuff = hand * 0.82f;
  Cloth(m, figure).Tube({{-0.06f * outward, 0.03f, 0}, cuff * 0.5f + Vec3(0.03f * outward, -0.02f, 0), cuff},
                        0.1f, 0.16f, 8);
  m.At(hand).Ink(figure.skin).Ball(0.08f, 6);
  if (carried) carried(m.At(hand));
}

// The origin is the hip. The leg reaches down by kHipHeight, the same height at which AddLimbs
// places it, so the soles meet the ground whatever the build.
void DrawLeg(MeshBuilder m, const Figure& figure) {
  m.Ink(figure.skin).Rod({}, {0, 0.08f - kHipHeight, 0}, 0.08f, 6);
  m.At(0, 0.03f - kHipHeight, 0.09f).Scaled(1, 1, 1.7f).Ink(kSnow).Dome(0.1f, 0.11f);
  m.At(0, -kHipHeight, 0.09f).Ink(kCedar).Box(0.2f, 0.035f, 0.36f);
}

struct Rig {
  Ref<SceneObject> body, freeArm, carryingArm, leftLeg, rightLeg;
  float stride = 0;  // 0..1 through a pair of steps
  float cheer = 0;   // 0..1 through the winning pose

  void Pose(float breath, float walking) const {
    const float swing = std::sin(stride * 2 * kPi) * walking;
    // Doubling and capping the sine makes a plateau: joy reaches 1 at cheer 1/6, holds it until
    // 5/6 and is back at 0 when the clip ends.
    const float joy = std::min(1.f, 2 * std::sin(cheer * kPi));
    // Two hops, the second lower: 0.255 at cheer 0.25 and 0.165 at 0.75.
    const float hop = std::abs(std::sin(cheer * 2 * kPi)) * 0.3f * (1 - cheer * 0.6f);
    const float swell = std::sin(breath * 2 * kPi) * 0.018f;
    // The absolute value lifts the body once for each step, thus twice in a stride.
    body->SetLocalPosition({0, std::abs(swing) * 0.09f + hop, 0});
    body->SetLocalRotation(Euler(6 * walking - 8 * joy, swing * 7, swing * 5));
    body->SetLocalScale({1 - swell * 0.5f, 1 + swell, 1 - swell * 0.5f});
    // The free arm hangs on the side of the right leg and swings with the left one, as in a
    // natural walk.
    freeArm->SetLocalRotation(Euler(swing * 40, 0, 115 * joy + swell * 150));
    carryingArm->SetLocalRotation(Euler(-swing * 12 - 18 * joy, 0, -14 * joy));
    leftLeg->SetLocalRotation(Euler(swing * 42, 0, 0));
    rightLeg->SetLocalRotation(Euler(-swing * 42, 0, 0));
  }
};

Rig AddLimbs(SceneObject& body, const Figure& figure) {
  const auto add = [&](const std::string& name, Vec3 joint, const Drawing& draw) -> SceneObject& {
    return AddModel(body, name, DrawnMesh(fmt::format("traveller/{}/{}", figure.name, name), draw), joint)
        .Object();
  };
  const Vec3 shoulder{0.26f * figure.build.x, figure.build.y, 0};
  const Vec3 hip{0.15f * figure.build.x, kHipHeight, 0};
  const Vec3 mirror{-1, 1, 1};
  add("Body", {}, [&](MeshBuilder m) { DrawBody(m, figure); });
  add("MESHRENDERER", {}, [&](MeshBuilder m) { DrawSashAndScarf(m, figure); });
  // The values fill Rig by position, so their order must match its fields.
  return {body, add("FreeArm", shoulder, [&](MeshBuilder m) { DrawArm(m, figure, 1, nullptr); }),
          add("CarryingArm", shoulder * mirror, [&](MeshBuilder m) { DrawArm(m, figure, -1, figure.hand); }),
          add("LeftLeg", hip * mirror, [&](MeshBuilder m) { DrawLeg(m, figure); }),
          add("RightLeg", hip, [&](MeshBuilder m) { DrawLeg(m, figure); })};
}

void BuildTraveller(SceneObject& model, const Figure& figure) {
  SceneObject& body = (figure.name == "Quillon" ? model.AddChild("QUILLON") : model).AddChild("MESH");
  const auto rig = std::make_shared<Rig>(AddLimbs(body, figure));
  Animator& animator = model.Add<Animator>();
  animator.controllerName = std::string(figure.name) + "Controller";
  animator.seenThrough = body.Find<MeshRenderer>("Body");
  // The blend does nothing itself; it is there so that its weight can be read as `walking` below.
  animator.Blend("towalk", 0.15f, [](float) {})
      .Clip("WinPose", 1.1f, [rig](float t) { rig->cheer = t; })
      .Loop(0.46f, [rig](float t) { rig->stride = t; })
      .Loop(2.4f + figure.build.x, [rig, &animator](float t) { rig->Pose(t, animator.Weight("towalk")); });
}

}  // namespace

Prefab Models::Traveller(std::string_view name) {
  const Figure* figure = FindFigure(name);
  if (!figure) {
    Log::Error("No traveller model is called \"{}\"", name);
    // The prefab keeps the name that was asked for but draws this figure, which therefore has to
    // exist.
    figure = FindFigure("Neutre");
  }
  return {std::string(name), [figure](SceneObject& model) { BuildTraveller(model, *figure); }};
}
