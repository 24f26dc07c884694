/*
 * Draws small scenes into a Screen and judges the captured pixels by colour, to check outlines,
 * shadows, layers, sprites, effects and the interface. The fixture sets a block on the ground
 * under a camera looking straight down. A test changes the scene, calls Draw, which steps the
 * world and captures a new `frame`, and then asks for the colour at points of the world, which the
 * camera turns into pixels. Reading a pixel without a new Draw gives the old picture.
 */
#include "Check/Screen.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/TrailRenderer.h"
#include "Platform/Scene/Device.h"
#include "Platform/Ui/Image.h"
#include "Scenes/Models/MeshBuilder.h"
#include "Scenes/Widgets/Widgets.h"
#include "Support/WorldTest.h"

namespace {

using namespace Palette;

constexpr Vec3 kLid{0, 2, 0};
// The light falls at 45 degrees towards +x, so the block's top edge at x = 1, y = 2 throws its
// shadow as far as x = 3. This point lies midway between the block and that end.
constexpr Vec3 kInItsShadow{2, 0, 0};
constexpr Vec3 kOpenGround{-3, 0, 0};

// The distance is taken over red, green and blue in the range 0 to 1, which leaves room for
// shading and rounding.
MATCHER_P(Prints, ink, "") {
  return glm::distance(arg, Vec3(ink)) < 0.08f;
}

Picture Plain() {
  return {.bitmap = std::make_shared<Bitmap>(Bitmap::Blank(4, 4))};
}

// A vermilion block on green ground, seen from straight above and lit from the left.
class RendererTest : public WorldTest {
 protected:
  RendererTest() {
    GetWorld().Build([this](SceneObject& root) {
      ground =
          AddModel(root, "Ground", DrawnMesh("test/ground", [](MeshBuilder m) { m.Ink(kRice).Disc(40); }));
      block = AddModel(root, "Block",
                       DrawnMesh("test/block", [](MeshBuilder m) { m.Ink(kVermilion).Box(2, 2, 2); }));
      camera = root.AddChild("Camera", {0, 20, 0}).Add<Camera>();
      camera->Object().SetLocalRotation(Euler(90, 0, 0));
      camera->lightDirection = {1, -1, 0};
    });
  }

  SceneObject& AddFlat(Vec3 position) {
    SceneObject& object = GetWorld().Root().AddChild("Flat", position);
    // A sprite stands upright by itself; a quarter turn lays it flat, facing the camera overhead.
    object.SetLocalRotation(Euler(90, 0, 0));
    return object;
  }

  void Draw() {
    Step();
    frame = screen.Capture();
  }

  Vec3 Pixel(glm::ivec2 at) const {
    // Screen points count from the lower left but the bitmap's rows from the top, four bytes to a
    // pixel. In a frame of 320 by 240 the point (0, 0) is in row 239, at byte 239 * 320 * 4 =
    // 305920. A point whose index falls outside the pixels makes `at` throw.
    const uint8_t* pixel = &frame.pixels.at(size_t((frame.height - 1 - at.y) * frame.width + at.x) * 4);
    return Vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
  }

  Vec3 At(Vec3 point) const { return Pixel(camera->WorldToScreenPoint(point)); }

  bool IsShadowed(Vec3 point) const { return At(point).g < kRice.g * 0.85f; }

  bool IsInked(Vec3 point) const {
    const glm::ivec2 at = camera->WorldToScreenPoint(point);
    // An outline is thin and may land beside the computed pixel, so two pixels to either side are
    // searched as well.
    return std::ranges::any_of(std::array{-2, -1, 0, 1, 2},
                               [&](int x) { return Pixel(at + glm::ivec2(x, 0)).r < 0.4f; });
  }

  Screen screen{{320, 240}};
  Ref<Camera> camera;
  Ref<MeshRenderer> ground, block;
  Bitmap frame;
};

TEST_F(RendererTest, ColourWashesInOverOutlinedPaper) {
  // Alpha here says how much of the colour is still missing: 1 leaves bare paper, 0 shows the full
  // ink.
  block->SetAlpha(1);
  Draw();
  // Bare paper, with a thin wash of ink where the colour will be dark: a pale warm grey, no vermilion in it.
  const Vec3 bare = At(kLid), paper = kPaper;
  EXPECT_LT(glm::distance(bare, paper), 0.25f);
  EXPECT_LT(bare.r - bare.b, paper.r - paper.b + 0.08f);
  EXPECT_TRUE(IsInked({-1, 2, 0}));

  block->SetAlpha(0);
  block->outlined = false;
  Draw();
  EXPECT_THAT(At(kLid), Prints(kVermilion));
  EXPECT_FALSE(IsInked({-1, 2, 0}));

  for (const Color& ink : {kIndigo, kGold}) {
    block->SetColors(std::vector(block->Colors().size(), WithAlpha(ink, 0)));
    Draw();
    EXPECT_THAT(At(kLid), Prints(ink));
  }
}

TEST_F(RendererTest, AShadowFollowsItsCasterAndLeavesNothingBehind) {
  Draw();
  EXPECT_TRUE(IsShadowed(kInItsShadow));
  // The block goes from z = 0 to 3 and then to -3. Each time the shadow must be at the new place
  // and gone from the one before, so a shadow kept from an earlier frame would fail.
  for (const float z : {3.f, -3.f}) {
    const Vec3 before = block->Object().Position();
    block->Object().SetPosition({0, 0, z});
    Draw();
    EXPECT_TRUE(IsShadowed(kInItsShadow + Vec3(0, 0, z)));
    EXPECT_FALSE(IsShadowed(kInItsShadow + before));
  }
  block->Object().SetActive(false);
  Draw();
  EXPECT_FALSE(IsShadowed(kInItsShadow + Vec3(0, 0, -3)));
}

TEST_F(RendererTest, MirroredMeshesShowTheirOutsideAndMaskedLayersNothing) {
  // A negative scale reverses the winding of the triangles. A renderer that did not allow for that
  // would drop the lid as a back face and show the inside.
  block->Object().SetLocalScale({-1, 1, 1});
  Draw();
  EXPECT_THAT(At(kLid), Prints(kVermilion));
  block->Object().layer = 5;
  // A mask of 1 has only the bit of layer 0 set, so the block on layer 5 is left out and the
  // ground shows where its lid was.
  camera->cullingMask = 1;
  Draw();
  EXPECT_THAT(At(kLid), Prints(kRice));
}

TEST_F(RendererTest, SpritesHideBehindMeshesAndShowOnlyTheirSpan) {
  SpriteRenderer& sprite = AddFlat({0, 0.5f, 0}).Add<SpriteRenderer>(Plain(), Vec2(10, 1));
  sprite.color = kIndigo;
  // The sprite is 10 wide and centred, from x = -5 to 5. The first 0.7 of it ends at x = 2, so x =
  // -3 is covered and x = 4 is bare ground.
  sprite.shownSpan = {0, 0.7f};
  sprite.brushEdge = 0.05f;
  Draw();
  EXPECT_THAT(At(kOpenGround), Prints(kIndigo));
  EXPECT_THAT(At(kLid), Prints(kVermilion));
  EXPECT_THAT(At({4, 0, 0}), Prints(kRice));
  sprite.alwaysOnTop = true;
  Draw();
  EXPECT_THAT(At(kLid), Prints(kIndigo));
}

TEST_F(RendererTest, ParticlesAndTrailsAreDrawn) {
  // One particle of fixed size, with the same colour at birth and death, so its age at the time of
  // the capture does not matter.
  AddFlat({-3, 1, 3})
      .Add<ParticleSystem>(
          ParticleSystem::Settings{.burst = 1, .size = {2, 2}, .startColor = kPlum, .endColor = kPlum});
  TrailRenderer& trail = AddFlat(kOpenGround).Add<TrailRenderer>();
  trail.color = kIndigo;
  // The trail needs a step at its starting place before the object moves, so that there is a path
  // to draw.
  Step();
  trail.Object().SetPosition({-3, 0, -2});
  Draw();
  EXPECT_THAT(At({-3, 1, 3}), Prints(kPlum));
  ASSERT_FALSE(trail.Dots().empty());
  EXPECT_THAT(At(trail.Dots().front()), Prints(kIndigo));
}

TEST_F(RendererTest, EveryEffectChangesThePictureOnlyWhileItIsOn) {
  SceneObject& object = camera->Object();
  DepthOfField& focus = object.Add<DepthOfField>();
  focus.blur = {1, 2};
  const std::vector<Component*> effects{&focus, &object.Add<ColorGrading>(), &object.Add<Bloom>(),
                                        &object.Add<MotionBlur>(), &object.Add<AmbientOcclusion>()};
  // Its top is at -1.4 + 2 = 0.6, which puts a surface between the ground and the tall block's
  // lid.
  AddModel(GetWorld().Root(), "Low", block->GetMesh(), {-4, -1.4f, 0});
  // Motion blur needs movement, so two frames are drawn with the camera shifted between them. It
  // ends at the same place each time, which makes the last pictures comparable.
  const auto pan = [&] {
    for (const float x : {-1.f, 0.f}) {
      object.SetPosition({x, 20, 0});
      Draw();
    }
    return frame.pixels;
  };
  for (Component* effect : effects) effect->SetEnabled(false);
  const auto plain = pan();
  for (Component* effect : effects) {
    effect->SetEnabled(true);
    EXPECT_TRUE(pan() != plain) << typeid(*effect).name();
    effect->SetEnabled(false);
  }
  // With everything off again the picture must equal the first byte for byte, so no effect may
  // leave anything behind.
  EXPECT_TRUE(pan() == plain);
}

TEST_F(RendererTest, TheInterfaceStaysSharpAtAnyRenderScaleAndSampleCount) {
  Ui::AddImage(Ui::AddScreenCanvas(GetWorld().Root(), "Canvas"), "Patch", Place::Fill(), "icons/coin");
  Service<Device>().SetResolution({320, 240}, {320, 240});
  Draw();
  const Vec3 middle = Pixel({160, 120});
  // Only the first size is halved. The patch must keep exactly the same pixel, so the interface
  // may not be scaled up with the scene.
  Service<Device>().SetResolution({160, 120}, {320, 240});
  Service<Device>().antiAliasing = 8;
  Draw();
  EXPECT_EQ(Pixel({160, 120}), middle);
  // With the patch hidden, the scene beneath it can be checked at the reduced size and with eight
  // samples.
  FindObject("Patch")->SetActive(false);
  Draw();
  EXPECT_THAT(At(kLid), Prints(kVermilion));
  EXPECT_THAT(At(kOpenGround), Prints(kRice));
}

TEST_F(RendererTest, AMissingPictureIsReportedAndNotDrawn) {
  // The sprite would lie above the lid, so if anything were drawn in place of the picture, the
  // vermilion would be covered.
  AddFlat({0, 3, 0}).Add<SpriteRenderer>(Picture{"no/such"});
  Draw();
  EXPECT_THAT(At(kLid), Prints(kVermilion));
  EXPECT_THAT(screen.TakeProblems(), ::testing::ElementsAre("missing picture: no/such"));
}

}  // namespace
