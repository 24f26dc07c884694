/*
 * Builds the pin cursor and the particle effects of the board, and hands them to the scripts that
 * use them. The cursor is a real object, made at once and parked out of sight under the pool,
 * while most effects are prefabs, recipes that add their components to an object when run.
 * scene.camera and the stations of scene.plateau must exist beforehand, since the prefabs are
 * stored in them.
 */
#include <numbers>

#include "Platform/Animation/Animator.h"
#include "Platform/Physics/NavAgent.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/TrailRenderer.h"
#include "Scenes/Match/Board/Board.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/CurseurDetectionScript.h"
#include "Scripts/_Game/ObjectsPoolScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PointilletsScript.h"
#include "Scripts/_Scenery/Lifetimes.h"

namespace {

constexpr float kPinHeight = 1.5f;
constexpr Vec2 kPinSize{1.5f, 2};
constexpr float kPinHead = 1.25f;  // from its tip

// Overrides the caller's loop and duration, so that every effect made here fires once. The lambda
// keeps its own copy of the settings and so outlives this call.
Prefab Burst(std::string name, ParticleSystem::Settings settings) {
  settings.loop = false;
  settings.duration = 0.1f;
  return {std::move(name), [settings](SceneObject& object) {
            object.Add<ParticleSystem>(settings);
            object.Add<ParticlesAutoDestructionScript>();
          }};
}

// Size scales the sprites and the spread together, but not the rise or the lifetime: 0.45 gives
// sprites of 0.315 to 0.45 and a spread of 1.44, 0.18, 0.9.
Prefab Puffs(std::string name, int count, float size) {
  return Burst(std::move(name), {.picture = {"board/puff"},
                                 .burst = count,
                                 .lifetime = {0.45f, 0.7f},
                                 .size = Vec2(0.7f, 1) * size,
                                 .endScale = 1.5f,
                                 .velocity = {0, 0.8f, 0},
                                 .spread = Vec3(3.2f, 0.4f, 2) * size});
}

// Lift works against fall: without spread, water turns after 4.5 / 11 = 0.41 s and leaves after 2
// / 4 = 0.5 s, both within the shortest life of 0.7 s, so they are seen coming down.
Prefab Shower(std::string name, const char* picture, float lift, float fall, float spin) {
  return Burst(std::move(name), {.picture = {picture},
                                 .burst = 9,
                                 .lifetime = {0.7f, 1},
                                 .size = {0.25f, 0.45f},
                                 .spin = {-spin, spin},
                                 .velocity = {0, lift, 0},
                                 .spread = {1.6f, 0.8f, 1.6f},
                                 .acceleration = {0, -fall, 0}});
}

Prefab DottedTrail() {
  return {"DottedTrail", [](SceneObject& trail) {
            // Renderer and agent start disabled, so a new trail neither draws nor travels until
            // they are switched on.
            trail.Add<TrailRenderer>().SetEnabled(false);
            auto& agent = trail.Add<NavAgent>();
            agent.speed = 45;
            agent.SetEnabled(false);
            trail.Add<PointilletsScript>();
          }};
}

// The parts of the pin share one position, so that they stay together whichever way they face.
SceneObject& AddPinPart(SceneObject& cursor, std::string name, const char* picture, Vec2 size, float middle) {
  auto& sprite = cursor.AddChild(std::move(name)).Add<SpriteRenderer>(Picture{picture}, size);
  // Puts the picture's centre "middle" above the shared position. The pin, 1 of 2, gets pivot 0,
  // so its tip is the position; the icon, 1.25 of 1.1, gets about -0.64, a point below the
  // picture.
  sprite.pivot = {0.5f, 0.5f - middle / size.y};
  sprite.order = 10 + int(cursor.ChildCount());
  sprite.facesCamera = sprite.alwaysOnTop = true;
  return sprite.Object();
}

SceneObject& AddCursor(SceneObject& pool) {
  SceneObject& cursor = pool.AddChild("Curseur", ObjectsPoolScript::kOutOfSight);
  // Braces evaluate from left to right, so the parts get orders 11, 12 and 13, and the refusal
  // sign covers the icon.
  const std::array parts{&AddPinPart(cursor, "Sprite", "board/pin", kPinSize, kPinSize.y / 2),
                         &AddPinPart(cursor, "IconSprite", "", Vec2(1.1f), kPinHead),
                         &AddPinPart(cursor, "CloseSprite", "board/refusal", Vec2(1.3f), kPinHead)};
  SceneObject& ring = cursor.AddChild("Ring", {0, 0.12f, 0});
  ring.Add<SpriteRenderer>(Picture{"board/ring"}, Vec2(4.4f)).color = Palette::kGold;

  cursor.Add<CurseurDetectionScript>();
  cursor.Add<Animator>().Loop(1.4f, [parts, &ring](float t) {
    const float bob = 0.14f * std::sin(t * 2 * std::numbers::pi_v<float>);
    for (SceneObject* part : parts) part->SetLocalPosition(kUp * (kPinHeight + bob));
    ring.SetLocalRotation(Euler(90, t * 45, 0));
  });
  return cursor;
}

}  // namespace

void Board::AddCursorAndEffects(MatchScene& scene) {
  SceneObject& pool = scene.root.AddChild("ObjectsPool");
  pool.Add<ObjectsPoolScript>().curseur = AddCursor(pool);

  CameraNewControlsScript& camera = *scene.camera;
  camera.taptapCloudsEffect = pool.AddChild("TapTapClouds");
  camera.dottedTrail_Prefab = DottedTrail();
  camera.groundImpactEffect = Puffs("GroundImpact", 4, 0.45f);
  camera.waterImpactEffect = Shower("WaterImpact", "board/drop", 4.5f, 11, 0);
  camera.forestImpactEffect = Shower("ForestImpact", "board/leaf", 2, 4, 240);
  for (const Ref<StationClass>& station : scene.plateau.stations) {
    station->touchParticlesEffect = Puffs("StationTouch", 7, 0.9f);
  }
}
