/*
 * Builds the pawn that stands for a player on the road and hands the recipe to the match.
 * BuildPawnTemplate stores BuildPawn in the scene's prefab, and BuildPawn puts a pawn together
 * from the small Add functions, which hang children or components on the object they are given.
 * The turn marker, the thought icon and the dust start hidden or idle and wait for other scripts.
 * The arrival burst and the gain icons are prefabs of their own, held by the pawn's scripts, and
 * carry the component that removes them.
 */
#include <numbers>

#include "Audio/Scripts/RandomSoundScript.h"
#include "Audio/Scripts/ShuffleFXAmbScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/NavAgent.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scenes/Match/MatchScene.h"
#include "Scenes/Models/Inks.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Scenery/Lifetimes.h"
#include "Scripts/_Scenery/NewVertexColorScript.h"

namespace {

// Shared by the turn marker and the thought icon. The ring subtracts it again to get back to the
// ground.
constexpr float kMarkerHeight = 2.9f;
constexpr float kFeedbackSeconds = 1.4f;

SpriteRenderer& AddIcon(SceneObject& object, std::string picture, float size) {
  SpriteRenderer& icon = object.Add<SpriteRenderer>(Picture{std::move(picture)}, Vec2(size));
  icon.facesCamera = icon.alwaysOnTop = true;
  return icon;
}

// A pointer that bobs over his head and a ring around his feet.
void AddTurnMarker(SceneObject& pawn) {
  SceneObject& marker = pawn.AddChild("IconJoueur", kUp * kMarkerHeight);
  SceneObject& pointer = marker.AddChild("Icon_Couleur1");
  AddIcon(pointer, "pawn/pointer", 0.7f);
  // One whole sine turn as t goes from 0 to 1, so the pointer ends where it began and the loop
  // shows no jump. It is 0.12 above its rest at t = 0.25 and as far below at 0.75.
  marker.Add<Animator>().Loop(1.3f, [&pointer](float t) {
    pointer.SetLocalPosition(kUp * 0.12f * std::sin(t * 2 * std::numbers::pi_v<float>));
  });

  // The marker already stands 2.9 up, so -2.76 here puts the ring 0.14 above the pawn's origin,
  // just clear of the road.
  SceneObject& ring = marker.AddChild("Icon_Couleur2", kUp * (0.14f - kMarkerHeight));
  ring.SetLocalRotation(Euler(90, 0, 0));
  ring.Add<SpriteRenderer>(Picture{"pawn/ring"}, Vec2(1.45f));
  // Hiding the marker hides pointer and ring together, so a script has one object to switch.
  marker.SetActive(false);
}

void AddThinkingIcon(SceneObject& pawn) {
  using enum SkeletonAnimation::Property;
  // The holder carries the height, which lets the keys of "idle" move the icon between 0 and 0.15
  // without knowing where the pawn's head is.
  SceneObject& holder = pawn.AddChild("Reflexion_Icon", kUp * kMarkerHeight);
  SceneObject& icon = holder.AddChild("Icon");
  AddIcon(icon, "pawn/thought", 1.3f).pivot = {0.2f, 0.3f};

  SkeletonAnimation& animation = icon.Add<SkeletonAnimation>();
  // Overshoots to 1.1 before settling at 1. Both axes use the same keys, so the picture keeps its
  // proportions.
  const std::vector<SkeletonAnimation::Key> growing{{0, 0.2f}, {0.3f, 1.1f}, {0.4f, 1}};
  animation.Define("fade_in", 0.4f, {{icon, ScaleX, growing}, {icon, ScaleY, growing}});
  animation.Define("idle", 2, {{icon, Y, {{0, 0}, {1, 0.15f}, {2, 0}}}});
  holder.SetActive(false);
}

void AddDust(SceneObject& pawn) {
  pawn.AddChild("PopupGrass", kUp * 0.15f)
      .Add<ParticleSystem>(ParticleSystem::Settings{.playOnAwake = false,
                                                    .rate = 16,
                                                    .lifetime = {0.35f, 0.6f},
                                                    .size = {0.25f, 0.45f},
                                                    .endScale = 1.8f,
                                                    .area = {0.2f, 0, 0.2f},
                                                    .velocity = {0, 0.6f, 0},
                                                    .spread = Vec3(0.3f),
                                                    .startColor = WithAlpha(Palette::kSand, 0.9f),
                                                    .endColor = WithAlpha(Palette::kPaper, 0)});
}

void AddFootsteps(SceneObject& pawn) {
  pawn.Add<AudioSource>().volume = 0.5f;
  ShuffleFXAmbScript& steps = pawn.Add<ShuffleFXAmbScript>();
  steps.playlist = AudioClip::Variants("fx/step");
  steps.timeShuffleMin = 0.26f;
  steps.timeShuffleMax = 0.3f;
}

void BuildArrivalBurst(SceneObject& burst) {
  burst.Add<ParticleSystem>(ParticleSystem::Settings{.loop = false,
                                                     .duration = 0.1f,
                                                     .burst = 14,
                                                     .lifetime = {0.7f, 1.1f},
                                                     .size = {0.16f, 0.3f},
                                                     .endScale = 0.4f,
                                                     .velocity = {0, 2.6f, 0},
                                                     .spread = {1.8f, 0.8f, 1.8f},
                                                     .acceleration = {0, -4, 0},
                                                     .startColor = Palette::kBlossom,
                                                     .endColor = WithAlpha(Palette::kGold, 0)});
  burst.Add<AudioSource>();
  burst.Add<RandomSoundScript>(AudioClip::Variants("fx/arrive"));
  burst.Add<ParticlesAutoDestructionScript>();
}

// An icon that floats up beside the pawn and fades.
Prefab GainEffect(std::string name, std::string picture, std::string sound, float side) {
  // The strings and the side are captured by value, because the prefab keeps this function long
  // after GainEffect has returned.
  return {std::move(name), [=](SceneObject& effect) {
            SpriteRenderer& icon = AddIcon(effect.AddChild("Icon"), picture, 0.75f);
            effect.Add<Animator>().Intro(kFeedbackSeconds, [&icon, side](float t) {
              // Climbs from -0.7 to 0.2, fast at first and slower towards the end.
              icon.Object().SetLocalPosition({side, 0.9f * Eased(Ease::OutQuad, t) - 0.7f, 0});
              // Full size is reached in the first quarter, 0.35 s of the 1.4.
              icon.Object().SetLocalScale(Eased(Ease::OutBack, Clamp01(t * 4)));
              // Stays opaque until t = 0.75, since the product is clamped to 1, then fades: at t =
              // 0.9 alpha is 0.4.
              icon.color.a = Clamp01((1 - t) * 4);
            });
            AudioSource& source = effect.Add<AudioSource>();
            source.clip = {sound};
            source.playOnAwake = true;
            // Takes the same time as the animation above, so the object goes when the icon has
            // just faded. Change both through the constant.
            effect.Add<AutoDestroyFeedbacksScript>(kFeedbackSeconds);
          }};
}

void BuildPawn(SceneObject& pawn) {
  pawn.tag = "Player";
  pawn.layer = PlayerClass::kLayer;
  pawn.AddChild("Mesh");
  AddTurnMarker(pawn);
  AddThinkingIcon(pawn);
  AddDust(pawn);
  AddFootsteps(pawn);
  pawn.Add<SphereCollider>(0.45f, kUp * 0.5f);
  // Kinematic, so collisions and gravity do not push the pawn about; it moves only when code moves
  // it.
  pawn.Add<Rigidbody>().isKinematic = true;
  // Starts switched off, so a new pawn is not steered by navigation until a script enables the
  // agent.
  pawn.Add<NavAgent>().SetEnabled(false);

  PlayerClass& player = pawn.Add<PlayerClass>();
  player.coinSprite = {"icons/coin"};
  player.templeSprite = {"icons/offering"};
  player.feedbackParticles = {"FeedbackArrival", BuildArrivalBurst};
  IAScript& computer = pawn.Add<IAScript>();
  // Points rise on one side and coins on the other, so both can show at once without covering each
  // other.
  computer.feedbackPoint = GainEffect("FeedbackPoint", "icons/point", "fx/point", 0.9f);
  computer.feedbackCoin = GainEffect("FeedbackCoin", "icons/coin", "fx/coin-1", -0.9f);
  pawn.Add<NewVertexColorScript>();
}

}  // namespace

void BuildPawnTemplate(MatchScene& scene) {
  scene.players.newplayer = {"Player", BuildPawn};
  // Replaces whatever the list held, so building the template again does not pile up colours.
  scene.players.colorplayers.assign(Palette::kPlayers.begin(), Palette::kPlayers.end());
}
