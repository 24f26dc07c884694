#include "Scripts/_Scenery/ContinentOptimizationScript.h"

#include "Platform/Animation/Animator.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"

void ContinentOptimizationScript::Update() {
  Initialize();
  if (!GameManager::gm->gameLaunched) return;
  const bool shown = PlayerManager::pmscript->idJourney == journeeid || mesh->IsVisible();
  if (shown == journee->IsActive()) return;
  journee->SetActive(shown);
  RestartBoats();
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
