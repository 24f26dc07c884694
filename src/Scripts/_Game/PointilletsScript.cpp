/*
 * Draws a trail in the current player's colour. Once the object is at startPlayer, Update switches
 * on the trail and sends the agent towards stationPlayer; both must be set before then.
 */
#include "Scripts/_Game/PointilletsScript.h"

#include "Platform/Physics/NavAgent.h"
#include "Platform/Render/TrailRenderer.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

void PointilletsScript::Start() {
  agent = Get<NavAgent>();
  spline = Get<TrailRenderer>();
  Ref<PlayerClass> player = UIManager::uim->currentPlayer;
  if (!player) player = PlayerManager::pmscript->FindPlayerWithId(GameManager::gm->yourPlayerIdOnNetwork);
  if (player) spline->color = player->couleur;
}

void PointilletsScript::Update() {
  // An enabled spline means the trail has started, so the rest is not repeated.
  if (spline->IsEnabled() || glm::distance(Object().Position(), startPlayer->Position()) >= 0.05f) return;
  spline->emit = true;
  spline->height = 0.6f;
  spline->width = 1;
  spline->SetEnabled(true);
  agent->SetEnabled(true);
  agent->SetDestination(stationPlayer->Position());
}
