/*
 * Enables and disables neighbouring components according to whether a mesh is visible, so that
 * hidden scenery does no work. Each Awake fetches the component and the mesh to watch, and the
 * update methods apply the switch. The two Place scripts also wait for the launch and heed
 * MayPaint.
 */
#include "Scripts/_Scenery/VisibilitySwitches.h"

#include "Platform/Animation/Animator.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Scenery/InteractiveChildrenItemScript.h"
#include "Scripts/_Scenery/InteractiveItemScript.h"
#include "Scripts/_Scenery/Motions.h"

namespace {

bool MayPaint(const MeshRenderer& mesh) {
  return !CameraNewControlsScript::ccs->isBetweenJourney && mesh.IsVisible();
}

}  // namespace

void PlaceOptimizationScript::Awake() {
  mesh = Get<MeshRenderer>();
  itemscript = Get<InteractiveItemScript>();
  // It stays off until FixedUpdate finds the game launched.
  itemscript->SetEnabled(false);
}

void PlaceOptimizationScript::FixedUpdate() {
  if (GameManager::gm->gameLaunched) itemscript->SetEnabled(MayPaint(*mesh));
}

void PlaceChildrenOptimizationScript::Awake() {
  mesh = Get<MeshRenderer>();
  itemscript = Get<InteractiveChildrenItemScript>();
  itemscript->SetEnabled(false);
}

void PlaceChildrenOptimizationScript::FixedUpdate() {
  if (!GameManager::gm->gameLaunched) return;
  // A fade holds the script on only if it is already enabled, so flags set on a resting child do
  // not wake it. Once the flags are cleared, MayPaint decides alone.
  const bool fading = itemscript->IsEnabled() && (itemscript->paintColor || itemscript->paintWhite);
  itemscript->SetEnabled(fading || MayPaint(*mesh));
}

void AnimatorOptimizationScript::Awake() {
  anim = Get<Animator>();
  mesh = Get<MeshRenderer>();
}

void AnimatorOptimizationScript::FixedUpdate() {
  anim->SetEnabled(mesh->IsVisible());
}

void RotationSwitch::Watch(const SceneObject& seen) {
  rotscript = Get<RotationYScript>();
  // The mesh may belong to another object than the one that turns, such as a named child.
  mesh = seen.Get<MeshRenderer>();
}

void RotationSwitch::Switch() const {
  rotscript->SetEnabled(mesh->IsVisible());
}
