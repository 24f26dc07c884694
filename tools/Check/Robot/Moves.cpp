#include <fmt/format.h>

#include <algorithm>

#include "Check/Robot/Robot.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Time.h"
#include "Platform/Ui/UiEvents.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr double kMischiefEchoes = 1;  // seconds
constexpr float kStill = 0.002f;       // of the camera's travel in a frame

// Inside a round badge, its rim included.
constexpr Vec2 kBadgeAims[] = {{0.5f, 0.5f},   {0.5f, 0.85f},  {0.5f, 0.15f},  {0.15f, 0.5f},
                               {0.85f, 0.5f},  {0.25f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f},
                               {0.75f, 0.25f}, {0.5f, 0.3f},   {0.3f, 0.4f},   {0.7f, 0.4f}};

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
  const bool isSignSelected = signAim_ && signAim_->station == station && station->isSelected;
  if ((isSignSelected || Chance(0.3)) && ClickSign(station)) return true;
  signAim_.reset();
  return (Chance(0.7) && hand.TryClick(station->Object())) || ClickMapBadge(station);
}

// A player clicks the round sign of a station as readily as its building: wherever it shows, it must answer.
// His second click goes where his first one went, once the camera has glided towards the station.
bool Robot::ClickSign(const Ref<StationClass>& station) {
  const bool isSecond = station->isSelected && signAim_ && signAim_->station == station;
  // When the board stops taking taps meanwhile, a later moment tries again.
  if (isSecond && !AwaitRestingCamera()) return true;
  const std::optional<Vec2> point = isSecond ? SecondAimAtSign(*station) : Hand::DrawnAt(SignOf(*station));
  signAim_.reset();
  if (!point) return false;
  const bool selects = !station->isSelected;
  ClickToChoose(station, *point, "sign");
  // The earlier board cameras of the gallery's benches pick only what is under the pointer.
  const bool isMatchCamera = CameraNewControlsScript::ccs->IsEnabled();
  if (selects && station->isSelected && isMatchCamera) signAim_ = Aim{station, *point};
  return true;
}

// False when the board no longer waits for a move from this device.
bool Robot::AwaitRestingCamera() {
  std::optional<Vec3> before;
  hand.Await("the camera to come to rest", [&] {
    const Vec3 now = Camera::Top()->Object().Position();
    const std::optional<Vec3> last = std::exchange(before, now);
    return !MayMove() || (last && glm::distance(*last, now) < kStill);
  });
  return MayMove();
}

// None when the selection is gone or the interface has since come over that point.
std::optional<Vec2> Robot::SecondAimAtSign(const StationClass& station) const {
  if (!station.isSelected || UiEvents::ElementAt(signAim_->point)) return std::nullopt;
  return signAim_->point;
}

// Anywhere on the badge, where a face stands under it too: wherever the badge is drawn, it must answer.
bool Robot::ClickMapBadge(const Ref<StationClass>& station) {
  const Ref<SceneObject> badge = MapButtonOf(*station);
  const std::optional<Rect> box =
      badge && badge->IsActiveInTree() ? UiEvents::ScreenRect(*badge) : std::nullopt;
  if (!box) return false;
  std::vector<Vec2> bare, underFaces;
  for (const Vec2& aim : kBadgeAims) {
    const Vec2 point = box->At(aim);
    const Ref<SceneObject> element = UiEvents::ElementAt(point);
    if (element == badge) bare.push_back(point);
    if (element && std::ranges::find(UIManager::uim->medallions, element) != UIManager::uim->medallions.end())
      underFaces.push_back(point);
  }
  const std::vector<Vec2>& points = underFaces.empty() || (!bare.empty() && Chance(0.5)) ? bare : underFaces;
  if (points.empty()) return false;
  ClickToChoose(station, points[size_t(Between(0, int(points.size()) - 1))], "badge on the journey map");
  return true;
}

// The click selects the station, or confirms it when it was selected.
void Robot::ClickToChoose(const Ref<StationClass>& station, Vec2 point, std::string_view where) {
  const bool confirming = station->isSelected;
  const Ref<PlayerClass> mover = PlayerManager::pmscript->turn.Mover();
  const Ref<SceneObject> element = UiEvents::ElementAt(point);
  const Ref<SceneObject> picked = element ? element : Input::Pick(point);
  hand.ClickAt(point);
  // A trick of the moment before, such as a tap at this very point, may make of this click a double tap.
  const bool followsATrick = mischiefAt_ >= 0 && Time::Now() - mischiefAt_ < kMischiefEchoes;
  // What was clicked just before a stop of this process is dropped, as it must be.
  if (followsATrick || Time::FollowsAStop()) return;
  if (confirming ? mover->idStationOccupied != station->id : !station->isSelected) {
    throw PlayFailure(
        fmt::format("A click on the {} of station {} ({}) at ({:.0f}, {:.0f}) did not {} it: it "
                    "went to {}",
                    where, station->id, station->nom, point.x, point.y, confirming ? "confirm" : "select",
                    picked ? picked->Path() : "nothing"));
  }
}

bool Robot::Move() {
  if (!MayMove()) return false;
  if (!goal_ || !IsOpenTo(*goal_, *PlayerManager::pmscript->turn.Mover())) goal_ = ChooseStation();
  return TapStation(goal_);
}
