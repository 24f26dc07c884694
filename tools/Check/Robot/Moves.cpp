#include <fmt/format.h>

#include <algorithm>

#include "Check/Robot/Robot.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Time.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr double kMischiefEchoes = 1;  // seconds

bool IsOpenTo(const StationClass& station, const PlayerClass& player) {
  if (station.id <= player.idStationOccupied || !station.HasRoomFor(player)) return false;
  return player.isNeutre || (!station.IsCompletedBy(player) && (player.piece() > 0 || !station.TakesCoins()));
}

// The badge of a station on the journey map. Of the two inns, the one ahead is on either side.
Ref<SceneObject> MapButtonOf(const StationClass& station) {
  if (!station.IsInn()) return TryFindObject(station.Object().Name() + "_Point/logo");
  const bool reversed = PlayerManager::pmscript->startRelais != PlateauManager::pm->startRelais;
  return TryFindObject(reversed ? "Relais_Start_Point/logo" : "Relais_End_Point/logo");
}

const SpriteRenderer& SignOf(const StationClass& station) {
  for (const Ref<SceneObject>& building : station.Object().Find("Batiment")->Children()) {
    if (const Ref<SceneObject> sign = building->TryFind("Sign")) return *sign->Get<SpriteRenderer>();
  }
  throw PlayFailure(fmt::format("Station {} has no sign", station.id));
}

}  // namespace

bool Robot::MayMove() {
  if (!PlayerManager::pmscript) return false;
  const TurnRecord& turn = PlayerManager::pmscript->turn;
  return turn.IsChoosing() && turn.Mover()->IsLocalHuman() &&
         CameraNewControlsScript::ccs->TakesStationTaps();
}

// Mostly one of the nearest, as a player who wants to see the road would.
Ref<StationClass> Robot::ChooseStation() {
  const PlayerManager& manager = *PlayerManager::pmscript;
  std::vector<Ref<StationClass>> open = PlateauManager::pm->StationsOfDay(manager.idJourney);
  std::erase_if(open, [&](const auto& station) { return !IsOpenTo(*station, *manager.turn.Mover()); });
  if (open.empty()) throw PlayFailure("No station is open to the player on turn");
  if (UIManager::InTutorial() && !CameraNewControlsScript::ccs->tutoShopDone) return open.front();
  const int reach = Chance(0.05) ? int(open.size()) : std::min(int(open.size()), 3);
  return open[size_t(Between(0, reach - 1))];
}

bool Robot::TapStation(const Ref<StationClass>& station) {
  if (Chance(0.3) && ClickSign(station)) return true;
  return (Chance(0.7) && hand.TryClick(station->Object())) || hand.TryClick(MapButtonOf(*station));
}

// A player clicks the round sign of a station as readily as its building: wherever it shows, it must answer.
bool Robot::ClickSign(const Ref<StationClass>& station) {
  const std::optional<Vec2> point = Hand::DrawnAt(SignOf(*station));
  if (!point) return false;
  const bool confirming = station->isSelected;
  const Ref<PlayerClass> mover = PlayerManager::pmscript->turn.Mover();
  hand.ClickAt(*point);
  // A trick of the moment before, such as a tap at this very point, may make of this click a double tap.
  const bool followsATrick = mischiefAt_ >= 0 && Time::Now() - mischiefAt_ < kMischiefEchoes;
  // What was clicked just before a stop of this process is dropped, as it must be.
  if (!followsATrick && !Time::FollowsAStop() &&
      (confirming ? mover->idStationOccupied != station->id : !station->isSelected)) {
    throw PlayFailure(fmt::format("A click on the sign of station {} ({}) did not {} it", station->id,
                                  station->nom, confirming ? "confirm" : "select"));
  }
  return true;
}

bool Robot::Move() {
  if (!MayMove()) return false;
  if (!goal_ || !IsOpenTo(*goal_, *PlayerManager::pmscript->turn.Mover())) goal_ = ChooseStation();
  return TapStation(goal_);
}
