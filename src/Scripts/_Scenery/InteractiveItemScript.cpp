/*
 * Fades scenery between paper and colour as pawns come and go. In the two CloseDetection modes
 * FollowPawns opens a window when the presence of a pawn no longer agrees with isColored, then
 * fades on each update until ToSetColor closes it. Mixed mode only whitens, and the other modes do
 * nothing in Update. NewVertexColorScript hands in painted colours through vertexcolors, which
 * Fade puts on the mesh.
 */
#include "Scripts/_Scenery/InteractiveItemScript.h"

#include "Platform/Physics/Collider.h"
#include "Platform/Scene/Time.h"
#include "Scripts/Class/PlayerClass.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Scenery/InteractiveChildrenItemScript.h"
#include "Scripts/_Scenery/NewVertexColorScript.h"

namespace {

constexpr float kWindowSeconds = 4;

}  // namespace

void InteractiveItemScript::Update() {
  if (!GameManager::gm->gameLaunched) return;
  if (detection == DetectionMod::Mixed) WhitenUnlessWalkedOn();
  if (detection == DetectionMod::CloseDetection || detection == DetectionMod::CloseDetectionParent)
    FollowPawns();
}

bool InteractiveItemScript::DetectPawn(Vec3 offset) {
  // The result also stays in presencePlayer, which FollowPawns reads right after its first test.
  presencePlayer =
      std::ranges::any_of(Physics::OverlapSphere(Object().Position() + offset, radius, layerMask),
                          [](const Ref<Collider>& found) { return found->Object().tag == "Player"; });
  return presencePlayer;
}

void InteractiveItemScript::FollowPawns() {
  if (!needToSetColor) {
    // Presence is compared only while no window is open, so a pawn that leaves during one opens
    // the next when it closes.
    if (DetectPawn({}) == isColored) return;
    isColored = presencePlayer;
    needToSetColor = true;
    StartRoutine(ToSetColor(kWindowSeconds));
  }
  const bool present = DetectPawn(offsetSphereDetection);
  if (detection == DetectionMod::CloseDetectionParent) return PeindreEnfants(present ? 0 : 1);
  Fade(present ? 0 : 1, present ? fadeWhiteSpeed : fadeColorSpeed);
}

void InteractiveItemScript::WhitenUnlessWalkedOn() {
  // The overlap query comes after the cheaper tests, so presencePlayer is not refreshed when one
  // of those fails.
  if (isColored || !renderer_ || !DetectPawn({}) || !UIManager::uim->currentPlayer) return;
  const auto painter = UIManager::uim->currentPlayer->TryGet<NewVertexColorScript>();
  if (painter && !painter->WalksOn(Object())) renderer_->FadeAlpha(1, fadeWhiteSpeed * Time::Delta());
}

void InteractiveItemScript::Fade(float alpha, float speed) {
  if (!renderer_) return;
  // The exchange empties vertexcolors, so the handed-in colours are applied once; applied at each
  // fade, they would undo its progress.
  if (!vertexcolors.empty()) renderer_->SetColors(std::exchange(vertexcolors, {}));
  renderer_->FadeAlpha(alpha, speed * Time::Delta());
}

Routine InteractiveItemScript::ToSetColor(float time) {
  co_await Seconds(time);
  needToSetColor = false;
}

void InteractiveItemScript::PeindreEnfants(int alpha) {
  Fade(float(alpha), fadeColorSpeed);
  for (const auto& child : Object().GetAllInTree<InteractiveChildrenItemScript>()) {
    // With alpha 0 or 1 exactly one flag is set. A child does not fade while both are equal.
    child->paintWhite = alpha == 1;
    child->paintColor = alpha == 0;
    StartRoutine(child->ToSetColor(kWindowSeconds));
  }
}

void InteractiveItemScript::ResetVertexColor() {
  // Colours still waiting are dropped first, or the next fade would bring them back.
  vertexcolors.clear();
  if (detection == DetectionMod::CloseDetectionParent) {
    for (const auto& mesh : Object().GetAllInTree<MeshRenderer>()) mesh->SetAlpha(1);
  } else if (renderer_) {
    renderer_->SetAlpha(1);
  }
}
