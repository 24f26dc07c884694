/*
 * Restyles a station's badge every frame, reading the player on turn afresh, so a change of turn
 * needs no notification here.
 */
#include "Scripts/_Interface/MapStationScript.h"

#include "Platform/Ui/Image.h"
#include "Scripts/_Game/PlayerManager.h"

void MapStationScript::Awake() {
  badge_ = Get<Image>();
}

void MapStationScript::LateUpdate() {
  const Ref<PlayerClass>& mover = PlayerManager::pmscript->turn.Mover();
  const bool isPassed = mover && station_->id < mover->idStationOccupied;
  badge_->color.a = isPassed ? 0.4f : 1;
  Object().SetLocalScale(station_->isSelected ? 1.35f : 1);
}
