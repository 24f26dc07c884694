/*
 * Pulls the camera back each frame when its x leaves the range that SetCameraLimit read from two
 * markers. With start 10 and stop -30, an x of 12 becomes 10. An unknown panorama name keeps the
 * previous range.
 */
#include "Scripts/_Game/CameraPanoramaScript.h"

void CameraPanoramaScript::Update() {
  const Vec3 position = Object().Position();
  const float x = position.x > posStartX ? posStartX : std::max(position.x, posStopX);
  if (x != position.x) Object().SetPosition({x, position.y, position.z});
}

void CameraPanoramaScript::SetCameraLimit() {
  const auto keepBetween = [this](const Ref<SceneObject>& start, const Ref<SceneObject>& stop) {
    posStartX = start->Position().x;
    posStopX = stop->Position().x;
  };
  if (panoramaShowed == "Riziere") keepBetween(startPosRiziere, stopPosRiziere);
  if (panoramaShowed == "Montagne") keepBetween(startPosMontagne, stopPosMontagne);
  if (panoramaShowed == "Mer") keepBetween(startPosMer, stopPosMer);
}
