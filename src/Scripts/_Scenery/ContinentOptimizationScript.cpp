#include "Scripts/_Scenery/ContinentOptimizationScript.h"

#include "Platform/Animation/Animator.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"

void ContinentOptimizationScript::Update() {
  Initialize();
  if (!GameManager::gm->gameLaunched) return;
  // On its own day the region shows wherever the camera looks: left in the state it had when the day began,
  // one that was out of sight then would stay bare all the day that is played on it.
  const bool shown = PlayerManager::pmscript->idJourney == journeeid || mesh->IsVisible();
  if (shown == journee->IsActive()) return;
  // A boat goes back to rest while its group is active, so that its pose is reset too.
  if (shown) journee->SetActive(true);
  RestartBoats();
  if (!shown) journee->SetActive(false);
}

void ContinentOptimizationScript::Initialize() {
  if (!GameManager::gm->isUlvoToTokyo || std::exchange(renumbered_, true)) return;
  if (journeeid >= 1 && journeeid <= 4) journeeid = 5 - journeeid;
}

void ContinentOptimizationScript::RestartBoats() const {
  for (const Ref<SceneObject>& boat : bateaux) {
    if (const auto animator = boat->TryGet<Animator>()) animator->Rebind();
  }
}
