/*
 * Turns touches into camera moves and station choices. Handlers are bound while the component is
 * enabled, and each update reads the fingers, then clamps the rig and the zoom. A first tap on a
 * station selects and frames it, and a second one confirms it and tries to move the player there.
 * Centring is a request: isCenterCamera stays set until no finger is down and there are players to
 * centre on.
 */
#include "Scripts/_Game/OtherCameras/FreeBoardCamera.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/TouchPad.h"
#include "Platform/Physics/Collider.h"
#include "Scripts/Class/StationClass.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

constexpr auto kCentring = "CenterCamera";
constexpr float kCentringSeconds = 2;
constexpr float kDepthOnPlayer = -5;

}  // namespace

void FreeBoardCamera::OnEnable() {
  auto& input = Service<Input>();
  input.simpleTap.Add(*this, [this](const Gesture& gesture) { Tap(gesture); });
  input.pinch.Add(*this, [this](const Gesture& gesture) { Pinch(gesture.deltaPinch); });
  for (auto* signal : {&input.pinchIn, &input.pinchOut}) {
    // Pinches count only once there are players, and FollowFingers drops the flag when fewer than
    // two fingers remain.
    signal->Add(*this, [this](const Gesture&) { isPinching |= PlayerManager::pmscript->howManyPlayers > 0; });
  }
}

void FreeBoardCamera::OnDisable() {
  auto& input = Service<Input>();
  // touchStart is listed for CameraControlsScript, which binds it in its own OnEnable.
  for (auto* signal : {&input.touchStart, &input.simpleTap, &input.pinch, &input.pinchIn, &input.pinchOut})
    signal->Remove(*this);
}

void FreeBoardCamera::Update() {
  FollowFingers();
  ClampRig();
  ClampZoom();
}

void FreeBoardCamera::FollowFingers() {
  const int fingers = Service<Input>().TouchCount();
  // A touch ends only the tween with this name. Moves to a station or building are started without
  // one.
  if (fingers > 0) Tween::Stop(kCentring);
  if (fingers < 2) isPinching = false;
  // The pad is off during a two-finger gesture, so a pinch does not also drag the rig.
  touchPad->SetActive(fingers < 2);
  if (fingers == 0 && isCenterCamera) CenterCamera();
}

void FreeBoardCamera::ClampRig() {
  SceneObject& rig = *Object().Parent();
  const Vec3 position = rig.LocalPosition();
  // The second component of each Vec2 is z, and the rig's height is left alone. A tween aimed
  // beyond the limits is held at the edge.
  const Vec2 place = glm::clamp(Vec2(position.x, position.z), framing_.lowest, framing_.highest);
  rig.SetLocalPosition({place.x, position.y, place.y});
}

void FreeBoardCamera::SetPadSensitivity(float sensitivity) {
  for (const char* axis : {"Horizontal", "Vertical"}) Service<InputAxes>().SetSensitivity(axis, sensitivity);
}

void FreeBoardCamera::MoveRigTo(Vec2 place, float seconds, std::string tweenName) {
  SceneObject& rig = *Object().Parent();
  Tween::MoveTo(rig, {place.x, rig.Position().y, place.y}, {.time = seconds, .name = std::move(tweenName)});
}

Vec3 FreeBoardCamera::GetMeanVector(const std::vector<Ref<SceneObject>>& list) {
  return CameraNewControlsScript::GetMeanVector(list);
}

void FreeBoardCamera::CenterCamera() {
  std::vector<Ref<SceneObject>> pawns;
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players)
    pawns.emplace_back(player->Object());
  // Returning before the flag is cleared keeps the request alive, so the next update without
  // fingers tries again.
  if (pawns.empty()) return;
  isCenterCamera = false;
  // Only the mean's x counts. With centred at 0, -5 and pawns at x 10 and 20, the rig goes to 15,
  // -5.
  MoveRigTo(framing_.centred + Vec2(GetMeanVector(pawns).x, 0), kCentringSeconds, kCentring);
}

void FreeBoardCamera::CenterCameraOnPlayer(const Ref<PlayerClass>& player) {
  if (PlayerManager::pmscript->players.empty()) return;
  isCenterCamera = false;
  MoveRigTo({player->Object().Position().x, kDepthOnPlayer}, kCentringSeconds);
}

void FreeBoardCamera::MoveCameraToBatiment(const Ref<SceneObject>& building) {
  // With an offset of 0.84, -12.709, a building at x 50, z 10 sends the rig to 50.84, -2.709.
  MoveRigTo(Vec2(building->Position().x, building->Position().z) + framing_.fromBuilding, 1);
}

void FreeBoardCamera::Tap(const Gesture& gesture) {
  const Ref<StationClass> station = CameraNewControlsScript::StationOf(gesture.pickedObject);
  if (!station || gesture.isOverInterface || !TakesTap(gesture)) return;
  station->isSelected ? Confirm(station) : Select(station);
}

void FreeBoardCamera::Select(const Ref<StationClass>& station) {
  const SceneObject& place = station->Object();
  // The collider's centre is in the station's own space, so it is transformed before the effect is
  // placed in the world.
  const Vec3 centre = place.TransformPoint(place.Get<SphereCollider>()->center);
  Instantiate(station->touchParticlesEffect, centre + kUp * 0.25f, taptapCloudsEffect->Rotation());
  station->isPopped ? MoveCameraToBatiment(place.Find("Batiment")) : MoveCameraToStation(station);
  // Unmarks the other stations, so tapping back and forth between two of them never confirms
  // either.
  for (const Ref<StationClass>& other : PlateauManager::pm->stations) other->isSelected = other == station;
}

// The turn is tested first, because WhoIsFirst would name the next player in the middle of a visit.
void FreeBoardCamera::Confirm(const Ref<StationClass>& station) {
  // Cleared before the checks, so after a refusal the station must be selected again before
  // another try.
  station->isSelected = false;
  PlayerManager& manager = *PlayerManager::pmscript;
  if (manager.players.empty() || !manager.AllPlayersHaveCharacter()) return;
  if (!manager.turn.IsChoosing() || manager.WhoIsFirst()->isIA) return;
  if (manager.DeplacerJoueurSurStation(station)) MoveCameraToBatiment(station->Object().Find("Batiment"));
}
