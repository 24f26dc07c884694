/*
 * Checks what moves, collides or is seen in a bare world: animators, tweens, paths, skeleton
 * animations, walkers, rays, camera visibility and particles. Tests build their objects under the
 * root, run simulated time and compare positions or counts with values that can be worked out by
 * hand. The last test needs two separate games with one seed, so it makes its own sandboxes
 * instead of using the fixture.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/Animation/SplinePath.h"
#include "Platform/Animation/Tween.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/NavAgent.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Random.h"
#include "Support/WorldTest.h"

namespace {

class MotionTest : public WorldTest {
 protected:
  SceneObject& Add(Vec3 position = {}) { return GetWorld().Root().AddChild("thing", position); }
};

TEST_F(MotionTest, AnAnimatorReadsBackAsSetAndRebindsWhenDeactivated) {
  Animator& animator = Add().Add<Animator>();
  SceneObject& object = animator.Object();
  // The weight is written straight to x, so the position shows how far the blend has come: 1 when
  // it has run its second, and 0 again after the object was switched off and on.
  animator.Blend("isShow", 1, [&](float weight) { object.SetLocalPosition({weight, 0, 0}); });
  animator.SetBool("isShow", true);
  animator.SetInteger("level", 3);
  EXPECT_TRUE(animator.GetBool("isShow"));
  EXPECT_EQ(animator.GetInteger("level"), 3);
  Run(1.1f);
  EXPECT_EQ(object.LocalPosition().x, 1);

  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FALSE(animator.GetBool("isShow"));
  EXPECT_EQ(object.LocalPosition().x, 0);
}

TEST_F(MotionTest, ATweenWaitsItsDelayReplacesItsLikeAndCompletesOnce) {
  SceneObject& object = Add();
  int completions = 0;
  // Replaced by the next move of the same object. Had it completed, it would have added 10, so a
  // final count of 1 proves that just the second one did.
  Tween::MoveTo(object, {0, 9, 0}, {.time = 5, .onComplete = [&] { completions += 10; }});
  Tween::MoveTo(object, {4, 0, 0}, {.time = 1, .delay = 1, .onComplete = [&] { ++completions; }});
  Tween::ScaleTo(object, Vec3(2), {.delay = 1, .name = "grow"});
  // Stopped by name while still waiting out its delay, so the scale must stay at 1.
  Tween::Stop("grow");
  Run(0.9f);
  EXPECT_EQ(object.Position().x, 0);
  Run(6);
  EXPECT_EQ(object.Position(), Vec3(4, 0, 0));
  EXPECT_EQ(object.LocalScale(), Vec3(1));
  EXPECT_EQ(completions, 1);
}

TEST_F(MotionTest, PathsPassThroughTheirPoints) {
  const std::vector<Vec3> points{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  // Four points make three stretches of an open path, so two thirds of the way is the third point.
  EXPECT_LT(glm::distance(Tween::PointOnPath(points, 2.f / 3), points[2]), 1e-3f);
  const SplinePath& loop = Add().Add<SplinePath>(points);
  // The spline is closed and has four stretches, which puts its last point at 0.75. The probe lies
  // outside that corner, and a fraction of -0.25 wraps round to the same place.
  EXPECT_NEAR(loop.NearestFraction({-3, 0, 13}), 0.75f, 2e-3f);
  EXPECT_LT(glm::distance(loop.PositionAt(-0.25f), points[3]), 0.05f);
}

TEST_F(MotionTest, AQueuedSkeletonAnimationFollowsTheOneBeforeIt) {
  SceneObject& arm = Add({1, 0, 0});
  auto& figure = Add().Add<SkeletonAnimation>();
  // The keys are offsets from the arm's own place: 1 plus 2 gives the 3 expected below. The idle
  // animation moves nothing, so the arm returns to 1 once it takes over.
  figure.Define("wave", 1, {{arm, SkeletonAnimation::Property::X, {{0, 2}, {1, 2}}}});
  figure.Define("idle", 1, {});
  figure.SetAnimation(0, "wave", false);
  figure.AddAnimation(0, "idle", true);
  Run(0.5f);
  EXPECT_EQ(arm.Position().x, 3);
  Run(3);
  EXPECT_EQ(figure.CurrentAnimation(0), "idle");
  EXPECT_EQ(arm.Position().x, 1);
}

struct TriggerCounter : Component {
  void OnTriggerEnter(SceneObject&) override { ++entered; }
  void OnTriggerExit(SceneObject&) override { ++left; }
  int entered = 0;
  int left = 0;
};

TEST_F(MotionTest, AWalkerFollowsTheCentreLineThroughTriggersAndEndsOnItsGoal) {
  Add().Add<Walkway>(std::vector<Vec3>{{0, 0, 0}, {5, 0, 8}, {10, 0, 0}});
  // The trigger stands at the bend of the walkway. A straight walk from start to goal, along z =
  // -1, would miss it, so one entry and one exit show that the line was followed.
  Add({5, 0, 8}).Add<BoxCollider>(Vec3(2)).isTrigger = true;
  SceneObject& pawn = Add({0, 0, -1});
  pawn.Add<SphereCollider>(0.3f);
  pawn.Add<Rigidbody>().isKinematic = true;
  const auto& counter = pawn.Add<TriggerCounter>();
  auto& agent = pawn.Add<NavAgent>();
  Step();
  // The goal lies off the centre line, and the walker must still end exactly on it.
  agent.SetDestination({10.3f, 0, -1});
  ASSERT_TRUE(RunUntil([&] { return !agent.IsWalking(); }, 5));
  EXPECT_EQ(pawn.Position(), Vec3(10.3f, 0, -1));
  EXPECT_EQ(counter.entered, 1);
  EXPECT_EQ(counter.left, 1);
}

TEST_F(MotionTest, ARayMeetsTheNearestSolidColliderOfItsLayers) {
  const MeshPtr wall = SharedMesh("test/wall", [] {
    return Mesh{.positions = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, .indices = {0, 1, 2}};
  });
  // Nearest of all to the ray's origin, but a trigger is not solid, so the ray must pass through
  // it.
  Add({0, 0, 2}).Add<BoxCollider>(Vec3(1)).isTrigger = true;
  SceneObject& ball = Add({0, 0, 6}).Add<SphereCollider>(1).Object();
  // Doubles the radius to 2, so the ray meets the ball at 6 - 2 = 4.
  ball.SetLocalScale(2);
  ball.layer = 11;
  Add({0, 0, 9}).Add<MeshCollider>(wall);
  Step();
  const Ray ray{{}, kForward};
  EXPECT_NEAR(Physics::Raycast(ray, 100).value().distance, 4, 1e-4f);
  // A mask of 1 holds layer 0 alone. The ball on layer 11 is skipped and the ray goes on to the
  // wall at 9.
  EXPECT_NEAR(Physics::Raycast(ray, 100, 1).value().distance, 9, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(ray, 3));
  // The ball's centre is 3 away and its radius is 2, which leaves a gap of 1: a sphere of 1.1
  // touches it and one of 0.9 does not.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 1.1f, 1 << 11).size(), 1);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.9f, 1 << 11).size(), 0);
}

TEST_F(MotionTest, VisibilityIsAFrustumTestThatNeedsNoWindow) {
  auto& camera = Add().Add<Camera>();
  const auto& ahead = Add({0, 0, 10}).Add<SpriteRenderer>();
  const auto& aside = Add({30, 0, 0}).Add<SpriteRenderer>();
  Step();
  EXPECT_TRUE(ahead.IsVisible());
  EXPECT_FALSE(aside.IsVisible());
  // The point is up and to the right of the view's axis, and both coordinates exceed the middle of
  // the screen, so screen y grows upwards.
  EXPECT_GT(camera.WorldToScreenPoint({1, 1, 10}).x, 640);
  EXPECT_GT(camera.WorldToScreenPoint({1, 1, 10}).y, 360);

  // A quarter turn about Y faces the camera towards +x, where the second sprite stands. No step is
  // run in between, so visibility has to follow the camera at once.
  camera.Object().Rotate({0, 90, 0});
  EXPECT_FALSE(ahead.IsVisible());
  EXPECT_TRUE(aside.IsVisible());
  camera.SetEnabled(false);
  EXPECT_FALSE(aside.IsVisible());
}

TEST_F(MotionTest, ABurstOfParticlesDiesOut) {
  const auto& puff = Add().Add<ParticleSystem>(ParticleSystem::Settings{.loop = false, .burst = 5});
  Run(0.5f);
  // All five are still there after half a second, and by 1.1 seconds the system must be finished,
  // as it does not loop.
  EXPECT_EQ(puff.ParticleCount(), 5);
  Run(0.6f);
  EXPECT_FALSE(puff.IsAlive());
}

// Decoration must not shift the draws of a game replayed from its seed.
TEST(Chance, ParticlesDrawFromAGeneratorOfTheirOwn) {
  // Plays a second of a game from the same seed, with or without smoke, and returns the next
  // random number. If particles drew from the game's generator, the two results would part.
  const auto drawAfter = [](bool withParticles) {
    Sandbox game(11);
    if (withParticles) {
      game.GetWorld().Root().AddChild("smoke").Add<ParticleSystem>(
          ParticleSystem::Settings{.rate = 40, .spread = {1, 1, 1}});
    }
    game.Run(1);
    return Random::Range(0, 1 << 30);
  };
  EXPECT_EQ(drawAfter(true), drawAfter(false));
}

}  // namespace
