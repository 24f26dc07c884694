/*
 * Lets the guide's lessons find stations and players by id and bring the camera to them. Lookups
 * go to the board and player managers and most movement to the camera controls; only the zoom is
 * done here, as a tween of this object's own position.
 */
#include "Scripts/_Interface/TutorialScriptingScript.h"

#include "Platform/Animation/Tween.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"

Ref<StationClass> TutorialScriptingScript::GetStationByID(int id) {
  return PlateauManager::pm->FindStationByID(id);
}

Ref<PlayerClass> TutorialScriptingScript::GetPlayerByID(int id) {
  return PlayerManager::pmscript->FindPlayerWithId(id);
}

void TutorialScriptingScript::MoveCameraToStationByID(int id) {
  // An unknown id leaves the camera where it is.
  if (const auto station = GetStationByID(id)) CameraNewControlsScript::ccs->MoveCameraToStation(station);
}

void TutorialScriptingScript::MoveCameraToPlayerByID(int id) {
  const Ref<PlayerClass> player = GetPlayerByID(id);
  if (!player) return;
  CameraNewControlsScript::ccs->MoveCameraToStation(player->stationActuelle);
  CameraNewControlsScript::ccs->CenterCameraOnPlayer(player);
}

void TutorialScriptingScript::ZoomCamera() {
  const Vec3 from = Object().LocalPosition();
  // Keeps x while y goes to -6.21 and z to 0 within one second.
  Tween::Value(Object(), from, {from.x, -6.21f, 0}, [this](Vec3 value) { ZoomAutoOnUpdateCallBack(value); },
               {.time = 1, .ease = Ease::InOutQuad});
}
