/*
 * Keeps a camera on a spline near a moving player. Each late update finds the path fraction
 * nearest the player, eases lastPercent toward it, then eases the camera toward the point at that
 * fraction. Start sets both outright, so the first frames don't sweep in from elsewhere.
 */
#include "Scripts/_Game/OtherCameras/CPEPlayerPathFollow.h"

#include "Platform/Animation/SplinePath.h"
#include "Platform/Scene/Time.h"

namespace {

constexpr int kStartAccuracy = 5;
constexpr float kCatchUpRate = 10;
constexpr float kEasingRate = 2;

}  // namespace

void CPEPlayerPathFollow::Start() {
  lastPercent = path->NearestFraction(player->Position(), ignoreNormalise, kStartAccuracy);
  cam->SetPosition(path->PositionAt(lastPercent, ignoreNormalise));
  if (_orientationMode == OrientationModes::lookAtPathDirection) {
    cam->SetRotation(LookRotation(path->DirectionAt(lastPercent, ignoreNormalise)));
  } else if (_orientationMode == OrientationModes::lookAtTarget) {
    cam->SetRotation(BlendedTowardPlayer());
  }
}

void CPEPlayerPathFollow::LateUpdate() {
  CatchUp();
  const Vec3 direction = path->DirectionAt(lastPercent, ignoreNormalise);
  // A positive pathLag sets the target back from the path point, against the path's direction.
  const Vec3 target = path->PositionAt(lastPercent, ignoreNormalise) - direction * pathLag;
  cam->SetPosition(Lerp(cam->Position(), target, kEasingRate * Time::Delta()));

  if (_orientationMode == OrientationModes::lookAtPathDirection) {
    cam->SetRotation(LookRotation(direction));
  } else if (_orientationMode == OrientationModes::lookAtTarget) {
    // Only a pitch is kept. Dropping two components shortens the rotation, which would distort the view.
    cam->SetRotation(glm::normalize(Quat(BlendedTowardPlayer().w, cam->Rotation().x, 0, 0)));
  }
}

// The fraction wraps where the path closes, and the camera takes the shorter way.
void CPEPlayerPathFollow::CatchUp() {
  const float nearest = path->NearestFraction(player->Position(), ignoreNormalise, accuracy);
  // From 0.95 to 0.05 the difference is -0.9, so lastPercent becomes -0.05 and eases up through 0.
  // It can therefore lie a little outside 0 to 1.
  if (nearest - lastPercent > 0.5f) {
    lastPercent += 1;
  } else if (nearest - lastPercent < -0.5f) {
    lastPercent -= 1;
  }
  lastPercent = Lerp(lastPercent, nearest, kCatchUpRate * Time::Delta());
}

// Looks from the camera's present position, so callers set the position first.
Quat CPEPlayerPathFollow::BlendedTowardPlayer() const {
  return Slerp(cam->Rotation(), LookRotation(player->Position() - cam->Position()),
               kEasingRate * Time::Delta());
}
