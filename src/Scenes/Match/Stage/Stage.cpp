/*
 * Provides the measures and building blocks of the close-up sets. Unit and At turn interface units
 * at a depth into world positions, and the functions that add sprites and boards size them through
 * Unit, so a set can be laid out like a flat screen. AddRoot and AddCamera give a set its place
 * and its view, and the rest is hung below the camera. PlaceOnScreen measures a canvas through the
 * camera and shifts it sideways, and KeepsOnScreen repeats that in each late update.
 */
#include "Scenes/Match/Stage/Stage.h"

#include <cmath>

#include "Audio/Scripts/SoundParticleScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Device.h"
#include "Platform/Ui/Layout.h"
#include "Scripts/_Scenery/Lifetimes.h"

namespace Stage {
namespace {

// Used by both Unit and AddCamera. If a camera had another angle, interface units would no longer
// match the picture.
constexpr float kFieldOfView = 34;
constexpr float kHeight = 720;
constexpr float kBackdropDepth = 30;
constexpr Vec2 kBackdropSize{1600, 720};
constexpr float kTilt = -26;
constexpr float kScreenMargin = 8;  // interface units

// Enlarges the backdrop on screens that are wider than it is.
class CoversScreen : public Component {
 public:
  // Scales at once, so that the backdrop already fits before its first late update.
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    const float width = Service<Device>().Aspect() * kHeight;
    // An aspect of 2.4 makes the screen 1728 units wide, so the factor is 1.08. Narrower screens
    // stay at 1, and the extra half per cent keeps the backdrop's edges out of sight.
    Object().SetLocalScale(1.005f * std::max(1.f, width / kBackdropSize.x));
  }
};

// Remembers the unshifted place. Starting from it each time keeps the shifts from adding up and
// lets the canvas return when there is room.
class KeepsOnScreen : public Component {
 public:
  explicit KeepsOnScreen(Vec3 home) : home_(home) {}
  void LateUpdate() override { PlaceOnScreen(*Get<Canvas>(), home_); }

 private:
  Vec3 home_;
};

// How far the canvas must move across the screen, in pixels, to be whole inside the margin.
float Overflow(Vec2 left, Vec2 right) {
  const float margin = kScreenMargin * Canvas::ScreenScale();
  const float width = float(Service<Device>().screenSize.x);
  // Positive moves right, negative left, 0 stays. With a margin of 8 on a screen 1000 wide, a left
  // end at -20 gives 28 and a right end at 1010 gives -18. A canvas too wide for both is aligned
  // at the left.
  if (left.x < margin) return margin - left.x;
  return std::min(width - margin - right.x, 0.f);
}

}  // namespace

float Unit(float depth) {
  // The height seen at this depth, divided into 720 parts. At depth 10 a unit is about 0.0085
  // long, and it grows in step with the depth.
  return 2 * depth * std::tan(glm::radians(kFieldOfView / 2)) / kHeight;
}

Vec3 At(float x, float y, float depth) {
  // Because x and y grow with the depth, the same pair is seen at the same spot of the picture at
  // any depth.
  return {Vec2(x, y) * Unit(depth), depth};
}

SceneObject& AddRoot(SceneObject& parent, std::string name, int level) {
  // Levels are 100 apart, twice the far plane of 50 that AddCamera sets, which keeps neighbouring
  // sets out of view.
  SceneObject& root = parent.AddChild(std::move(name), {0, -100.f * float(level), 0});
  root.SetActive(false);
  return root;
}

SceneObject& AddStationRoot(SceneObject& parent, std::string name, int level) {
  SceneObject& root = AddRoot(parent, std::move(name), level);
  root.Add<SceneStationOptimizationScript>();
  // Switched on only after the script is added, so the script is in place when the root becomes
  // active.
  root.SetActive(true);
  return root;
}

SceneObject& AddCamera(SceneObject& root, std::string name, std::string_view backdrop) {
  SceneObject& object = root.AddChild(std::move(name));
  Camera& camera = object.Add<Camera>();
  camera.depth = 10;
  camera.fieldOfView = kFieldOfView;
  camera.farPlane = 50;
  // The haze begins far beyond the far plane, so it does not tint the set.
  camera.haze = {200, 400};
  camera.lightDirection = glm::normalize(Vec3(0.4f, -0.55f, 0.7f));
  camera.shadowDistance = 16;
  camera.SetEnabled(false);
  if (backdrop.empty()) return object;
  AddSprite(object, "Backdrop", backdrop, At(0, 0, kBackdropDepth), kBackdropSize, -100)
      .Object()
      .Add<CoversScreen>();
  return object;
}

SceneObject& AddRising(SceneObject& camera, std::string name) {
  SceneObject& group = camera.AddChild(std::move(name));
  // At 0 the group hangs 0.2 low, at 1 it is in place. This overwrites the group's whole local
  // position, so offsets belong on its children.
  const auto rise = [&group](float risen) { group.SetLocalPosition(kUp * 0.2f * (risen - 1)); };
  group.Add<Animator>().Blend("isShow", 0.5f, rise, Ease::OutQuad);
  return group;
}

SceneObject& AddTilted(SceneObject& parent, std::string name, Vec3 position) {
  SceneObject& object = parent.AddChild(std::move(name), position);
  object.SetLocalRotation(Euler(kTilt, 0, 0));
  return object;
}

SpriteRenderer& AddSprite(SceneObject& parent, std::string name, std::string_view picture, Vec3 position,
                          Vec2 size, int order) {
  // The z of the position serves as the depth, so the parent must stand at the camera. At z = 0
  // the picture would have no size.
  auto& sprite = parent.AddChild(std::move(name), position)
                     .Add<SpriteRenderer>(Picture{std::string(picture)}, size * Unit(position.z));
  sprite.order = order;
  return sprite;
}

SceneObject& AddBoard(SceneObject& parent, std::string name, Vec3 position, Vec2 size) {
  // The last argument is the canvas's width in the world, chosen so that one canvas unit equals
  // one interface unit at this depth.
  Canvas& canvas = Ui::AddWorldCanvas(parent, name, position, size, size.x * Unit(position.z));
  canvas.alwaysOnTop = true;
  return canvas.Object();
}

void PlaceOnScreen(Canvas& canvas, Vec3 home) {
  // Back home first: the ends are measured from where the canvas stands, and an earlier shift
  // would falsify them.
  canvas.Object().SetLocalPosition(home);
  const std::optional<Vec2> left = Layout::CanvasToScreen(canvas, {-canvas.size.x / 2, 0});
  const std::optional<Vec2> right = Layout::CanvasToScreen(canvas, {canvas.size.x / 2, 0});
  // If an end cannot be projected, or the ends coincide or are reversed, the canvas simply stays
  // at home. This also rules out a division by zero below.
  if (!left || !right || right->x <= left->x) return;
  const float unitsPerPixel = canvas.size.x / (right->x - left->x);
  // From pixels to canvas units to world length. A canvas 440 wide that covers 660 pixels and
  // overflows by -18 moves 12 units to the left.
  const float shift = Overflow(*left, *right) * unitsPerPixel * canvas.unitSize;
  canvas.Object().SetLocalPosition(home + Vec3(shift, 0, 0));
}

void KeepOnScreen(Canvas& canvas) {
  // Takes the present place as home, so position the canvas before calling this.
  canvas.Object().Add<KeepsOnScreen>(canvas.Object().LocalPosition());
}

SceneObject& AddSparks(SceneObject& parent, std::string name, Vec3 position, float reach, Color color) {
  SceneObject& object = parent.AddChild(std::move(name), position);
  object.Add<AudioSource>().volume = 0.3f;
  object.Add<SoundParticleScript>().OnBirthSoundtab = AudioClip::Variants("fx/chime");
  // Size, speed, spread and fall all scale with the reach, so a larger burst keeps its shape.
  // There is no spread in z, which keeps the sparks in one plane before the camera.
  object.Add<ParticleSystem>(ParticleSystem::Settings{.picture = {"stage/spark"},
                                                      .loop = false,
                                                      .duration = 0.1f,
                                                      .burst = 18,
                                                      .lifetime = {0.6f, 1.1f},
                                                      .size = Vec2(0.1f, 0.22f) * reach,
                                                      .endScale = 0.3f,
                                                      .spin = {-160, 160},
                                                      .velocity = {0, 0.5f * reach, 0},
                                                      .spread = {reach, reach, 0},
                                                      .acceleration = {0, -1.2f * reach, 0},
                                                      .startColor = color,
                                                      .endColor = WithAlpha(color, 0.2f)});
  return object;
}

Text& AddHint(SceneObject& canvas, std::string_view words) {
  // On a canvas 1280 wide the hint starts at 640 - 344 = 296, and the left button ends at 16 + 264
  // = 280, which leaves a gap of 16 on either side.
  SceneObject& plate = Ui::AddPlate(canvas, "Hint", Place::Bottom(0, 16, 688, 56));
  return Ui::AddLabel(plate, "Text", Place::Fill(16, 4, 16, 4), words);
}

Button& AddLeaveButton(SceneObject& parent, std::string_view words, Ui::Action action) {
  return Ui::AddPrimaryButton(parent, "Leave_Button", FooterRight(), words, std::move(action), "icons/right");
}

Place FooterLeft() {
  return Place::BottomLeft(16, 16, 264, 56);
}

Place FooterRight() {
  return Place::BottomRight(16, 16, 264, 56);
}

}  // namespace Stage
