/*
 * Moves the camera inside its rig between a far and a near view, by tween or by pinch, and runs
 * the close-up that ends a visit to a farm or hot spring. Depth lies between zoomMin, far, and
 * zoomMax, near, and each end has its own height. The close-up routine waits for the pawn, frames
 * the building, zooms in, and zooms out three seconds later.
 */
#include "Platform/Animation/Tween.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/TouchPad.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Routine.h"
#include "Scripts/Class/PlayerClass.h"
#include "Scripts/Class/StationClass.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

// The camera's height in its rig.
constexpr float kFarHeight = 3.56f;
constexpr float kNearHeight = -6.18f;
constexpr float kArrivalHeight = -6.21f;
// Where the close view of a farm or hot spring aims, from the station's slots toward its building: the
// traveller stands at the foot of the picture, clear of the journey map.
constexpr float kArrivalAim = 1.5f;

}  // namespace

void CameraNewControlsScript::ZoomTo(Vec3 localPosition) {
  // An earlier tween on the camera would go on writing its position; stopping it lets the new one
  // start from wherever the camera is now.
  Tween::Stop(Object());
  Tween::Value(Object(), Object().LocalPosition(), localPosition,
               [this](Vec3 value) { ZoomAutoOnUpdateCallBack(value); },
               {.time = 1, .ease = Ease::InOutQuad, .onComplete = [this] { FinishZoom(); }});
}

void CameraNewControlsScript::ZoomAutoOnUpdateCallBack(Vec3 value) {
  Object().SetLocalPosition(value);
}

void CameraNewControlsScript::ZoomAuto() {
  const Ref<PlayerClass>& player = UIManager::uim->currentPlayer;
  const bool atMountain = player && player->stationActuelle->nom == "Panorama Montagne";
  ZoomTo({Object().LocalPosition().x, kArrivalHeight, atMountain ? 0 : zoomMax});
}

void CameraNewControlsScript::BackToNormalZoom() {
  isScripted = true;
  ZoomTo({Object().LocalPosition().x, kFarHeight, zoomMin});
}

// Unlike ZoomTo, this neither stops a running tween nor calls FinishZoom at the end.
void CameraNewControlsScript::ZoomMax() {
  Tween::MoveTo(Object(), {Object().LocalPosition().x, kNearHeight, zoomMax}, {.time = 2, .local = true});
}

void CameraNewControlsScript::ZoomMin() {
  Tween::MoveTo(Object(), {Object().LocalPosition().x, kFarHeight, zoomMin}, {.time = 2, .local = true});
}

void CameraNewControlsScript::FrameArrival(const StationClass& station) {
  const Vec3 place = station.Object().Position();
  // The character moves first because RigGoal is worked out from it: a station at z 10 puts it at
  // 11.5.
  character->SetPosition({place.x, character->Position().y, place.z + kArrivalAim});
  Tween::MoveTo(*Object().Parent(), RigGoal(), {.time = 1, .ease = Ease::InOutQuad});
}

Routine CameraNewControlsScript::ZoomCameraToBatimentCoroutine() {
  const TurnRecord& turn = PlayerManager::pmscript->turn;
  // Number, mover and station are copied before the first wait, since the turn record may belong
  // to another turn afterwards.
  const int turnNumber = turn.Number();
  const Ref<PlayerClass> mover = turn.Mover();
  const Ref<StationClass> station = mover->stationActuelle;
  // Closing in before the traveller gets there would show the building alone.
  co_await Until([mover] { return !mover || !mover->isMoving; });
  if (!turn.IsCurrent(turnNumber)) co_return;
  FrameArrival(*station);
  ZoomAuto();
  station->LaunchStartAudio();
  co_await Seconds(3);

  GameManager::gm->MuteAudioStationAmbiance();
  GameManager::gm->StartAmbianceGeneraleSound();
  BackToNormalZoom();
  station->DeselectStation();
  // Sound, zoom and station are put back in any case; closing the panel and telling the others is
  // left out if the turn has already changed.
  if (!turn.IsCurrent(turnNumber)) co_return;
  UIManager::uim->CloseActionPanel();
  GameManager::gm->Send("SendFinDeTourToPlayers", To::Others);
}

void CameraNewControlsScript::ClampZoom() {
  const Vec3 position = Object().LocalPosition();
  // A pinch moves the camera along its line of sight, which can change the height too, so each end
  // restores its own height with the depth.
  if (position.z >= zoomMax) Object().SetLocalPosition({position.x, kNearHeight, zoomMax});
  if (position.z <= zoomMin) Object().SetLocalPosition({position.x, kFarHeight, zoomMin});
}

void CameraNewControlsScript::On_Pinch(Gesture& gesture) {
  if (gesture.touchCount > 2 || !camera->IsEnabled()) return;
  Object().SetPosition(Object().Position() +
                       Object().Forward() * speedZoom * gesture.deltaPinch * GestureStep());
  ClampZoom();
}

void CameraNewControlsScript::On_PinchEnd(Gesture& /*gesture*/) {
  ClampZoom();
}

void CameraNewControlsScript::SetJoystickSpeedWithZoom() {
  const float z = std::clamp(Object().LocalPosition().z, zoomMin, zoomMax);
  for (const char* axis : {"Horizontal", "Vertical"}) {
    // At depth 0 the sensitivity is speedTranslationMax, at zoomMin twice that; with zoomMin -10,
    // a depth of -5 gives 1.5 times. zoomMin must not be 0.
    Service<InputAxes>().SetSensitivity(axis, speedTranslationMax + speedTranslationMax * z / zoomMin);
  }
}
