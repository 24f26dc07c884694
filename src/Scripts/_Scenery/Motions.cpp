/*
 * Turns objects, faces them along the camera's line of sight, sends them to a goal or holds them
 * between two anchors.
 */
#include "Scripts/_Scenery/Motions.h"

#include "Platform/Physics/NavAgent.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Time.h"
#include "Scripts/_Game/GameManager.h"

void RotationYScript::Update() {
  Object().Rotate({0, speed * Time::Delta(), 0});
}

void LookAtCamera::Update() {
  if (GameManager::gm && GameManager::gm->isGameOver) return;
  // The search is repeated on each update until a camera is found.
  if (!camera_) {
    if (const auto found = TryFindObject("Main Camera")) camera_ = found->TryGet<Camera>();
  }
  // Twice the position less the camera's is the camera mirrored through the object: 5 and 2 give
  // 8, so the object faces away from the camera.
  if (camera_ && camera_->IsLive()) Object().LookAt(2.f * Object().Position() - camera_->Object().Position());
}

void MoveCharacterScript::Start() {
  Get<NavAgent>()->SetDestination(goal->Position());
}

void CameraScript::Update() {
  Vec3 position = Object().Position();
  const float left = anchorLeft->Position().x;
  const float right = anchorRight->Position().x;
  if (position.x > left && position.x < right) return;
  position.x = position.x >= right ? right : left;
  Object().SetPosition(position);
}
