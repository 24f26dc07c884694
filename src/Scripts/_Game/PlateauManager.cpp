/*
 * Lays out the road of the board, opens one day of it at a time and paints its stations.
 * SetPlateau turns the road round first when it is walked backwards, because opening a day finds
 * its group by name. The day number is PlayerManager's idJourney, and StationsOfDay turns it into
 * stations. Ids and group names are rewritten in place while the vectors keep the standard order,
 * so a station of the walked road has to be looked up by id, not by index. Painting calls the
 * stations directly or raises flags on them, at once or spread over time.
 */
#include "Scripts/_Game/PlateauManager.h"

#include <fmt/format.h>

#include "Platform/Physics/Collider.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Scenery/InteractiveItemScript.h"
#include "Scripts/_Scenery/VisibilitySwitches.h"

namespace {

constexpr int kDays = PlayerManager::kLastDay;

int Today() {
  return PlayerManager::pmscript->idJourney;
}

// The neutral traveller counts too: two players and a neutral one make 3, and the second slots
// stay closed. They open from 4.
bool OpensSecondSlots() {
  return PlayerManager::pmscript->howManyPlayers > PlayerManager::kMinTravellers;
}

std::string StationName(int id) {
  return fmt::format("Station_{}", id);
}

void SetTapTarget(const SceneObject& object, bool enabled) {
  if (const auto collider = object.TryGet<SphereCollider>()) collider->SetEnabled(enabled);
}

void SetTappable(const StationClass& station, bool tappable) {
  SetTapTarget(station.Object(), tappable);
  for (const Ref<SceneObject>& building : station.Object().Find("Batiment")->Children()) {
    SetTapTarget(*building, tappable);
  }
}

// An inn is passed over and keeps both flags, so for the morning inn MarkForPainting does no more
// than raise needToPaint.
void CalmDown(StationClass& station) {
  if (!station.IsInn()) station.isPopped = station.needToSetColor = false;
}

void MarkForPainting(StationClass& station) {
  station.needToPaint = true;
  CalmDown(station);
}

}  // namespace

void PlateauManager::Awake() {
  pm = this;
}

void PlateauManager::SetPlateau() {
  InitializeRelais();
  ChoiceSensParcours();
  SetEmplacementsStations();
  SetStationsJourney();
}

// A day's group holds the inn that ends it, and walked backwards that is the inn at its other end.
void PlateauManager::InitializeRelais() {
  // The flag is set only on a reversed road, since || stops at the first test; a standard lay-out
  // leaves a later reversal possible.
  if (!GameManager::gm->isUlvoToTokyo || std::exchange(innsRegrouped_, true)) return;
  // Inns are picked by index, which renumbering does not change. Station 14 moves into days[1];
  // reversed, that group is named day 3 and the inn, now 54 - 14 = 40, ends it.
  for (int day = 1; day < kDays; ++day) stations[kInns[day]]->Object().SetParent(*days[day]);
}

void PlateauManager::ChoiceSensParcours() {
  if (!GameManager::gm->isUlvoToTokyo || std::exchange(renumbered_, true)) return;
  for (int index = 0; index < kDays; ++index) days[index]->SetName(DayGroupName(kDays - index));
  for (const Ref<StationClass>& station : stations) {
    // The mirror undoes itself: 14 becomes 40, and a second pass would make it 14 again, hence the
    // renumbered_ guard.
    station->id = kLastStation - station->id;
    station->Object().SetName(StationName(station->id));
  }
}

void PlateauManager::SetEmplacementsStations() {
  for (const Ref<StationClass>& station : stations) {
    station->emplacements = station->doubleemplacement && OpensSecondSlots() ? 2 : 1;
  }
  // Has to follow the loop above, which gives inns 1 or 2 slots like the rest until this call
  // replaces the number.
  SetEmplacementsRelais();
  SetPlacesStations();
}

void PlateauManager::SetEmplacementsRelais() {
  // With 2 travellers an inn still gets 3 beds, and the stand points 4 and 5 are switched off.
  const int beds = std::max(PlayerManager::pmscript->howManyPlayers, PlayerManager::kMinTravellers);
  for (const Ref<StationClass>& station : stations) {
    if (!station->IsInn()) continue;
    station->emplacements = beds;
    for (int slot = 1; slot <= PlayerManager::kMaxTravellers; ++slot) {
      station->StandPoint(slot)->Parent()->SetActive(slot <= beds);
    }
  }
}

void PlateauManager::SetPlacesStations() {
  if (OpensSecondSlots()) {
    for (const Ref<SceneObject>& sign : panneaux) sign->SetActive(false);
    return;
  }
  for (const Ref<SceneObject>& scenery : FindObjectsWithTag("Place2")) {
    const auto painting = scenery->TryGet<InteractiveItemScript>();
    const auto visibilitySwitch = scenery->TryGet<PlaceOptimizationScript>();
    if (!painting || !visibilitySwitch) continue;
    painting->SetEnabled(false);
    visibilitySwitch->SetEnabled(false);
  }
}

void PlateauManager::ResetStations() {
  for (const Ref<StationClass>& station : stations) {
    station->occupants.clear();
    // This box is not the sphere that SetTapTarget switches, so a reset does not make a station
    // tappable.
    if (const auto trigger = station->TryGet<BoxCollider>()) trigger->SetEnabled(true);
  }
}

Ref<StationClass> PlateauManager::FindStationByID(int id) const {
  const auto found = std::ranges::find(stations, id, &StationClass::id);
  return found == stations.end() ? nullptr : *found;
}

std::string PlateauManager::DayGroupName(int day) {
  return fmt::format("Journee{}_TokyoUlvo", day);
}

std::vector<Ref<StationClass>> PlateauManager::StationsOfDay(int day) const {
  std::vector<Ref<StationClass>> ofDay;
  const Ref<SceneObject> group = Object().TryFind("Stations/" + DayGroupName(day));
  if (!group) return ofDay;
  for (const Ref<SceneObject>& child : group->Children()) ofDay.push_back(child->Get<StationClass>());
  // The inns moved in by InitializeRelais and the mirrored ids can leave the children out of
  // walking order.
  std::ranges::sort(ofDay, {}, &StationClass::id);
  return ofDay;
}

void PlateauManager::SetStationsJourney() {
  const int day = Today();
  if (day > kDays) return;
  Object().Find("Stations/" + DayGroupName(day))->SetActive(true);
  ActivateStationsTrigers();
  UIManager::uim->SetJourneeMap();
  if (day == 1) return;

  UIManager::uim->portraitJoueur_Panel->Find<Text>("DayJourney_Image/Text")->text =
      fmt::format(" {}/{}", day, kDays);
  // Whitening comes first because the day before holds the morning inn: on day 2 of the standard
  // road inn 14 turns white with day 1, and SetColorsJourney then colours it again.
  SetWhiteJourney(day - 1);
  if (Prefs::GetInt("isTutorial") == 1) SetColorsJourney();
}

void PlateauManager::ActivateStationsTrigers() {
  DeactivateStationsTriggers();
  if (Today() > kDays) return;
  for (const Ref<StationClass>& station : StationsOfDay(Today())) SetTappable(*station, true);
  SetTapTarget(FindStationByID(kInns[Today() - 1])->Object(), true);
}

void PlateauManager::DeactivateStationsTriggers() {
  for (const Ref<StationClass>& station : stations) SetTappable(*station, false);
}

void PlateauManager::SetRouteColliderJourney() {
  if (Today() > kDays) return;
  for (const Ref<SceneObject>& stretch : FindObject("Continent/RouteColliders")->Children()) {
    stretch->SetActive(stretch->Name() == fmt::format("Journee{}", Today()));
  }
}

void PlateauManager::SetOutlineColorBatiment() {
  for (const Ref<StationClass>& station : StationsOfDay(Today())) {
    if (const Ref<SceneObject> halo = station->Object().TryFind("halo")) halo->Destroy();
  }
}

// Valid for days 0 to 4; outside them at() throws. Reversed, day 1 gives 54 - kInns[3] = 54 - 41 =
// 13.
int PlateauManager::InnAfterDay(int day) {
  const size_t index = size_t(day);
  return GameManager::gm->isUlvoToTokyo ? kLastStation - kInns.at(kInns.size() - 1 - index) : kInns.at(index);
}

// Walked backwards the inns stand at 0, 13, 27, 40 and 54, so the standard road's ids would name the
// first station of the day on the second and the fourth morning and leave the inn itself white.
Ref<StationClass> PlateauManager::MorningInn() const {
  return Today() >= 1 && Today() <= kDays ? FindStationByID(InnAfterDay(Today() - 1)) : nullptr;
}

void PlateauManager::PaintMorningInn() {
  if (const Ref<StationClass> inn = MorningInn()) MarkForPainting(*inn);
}

void PlateauManager::SetColorsJourney() {
  if (const Ref<StationClass> inn = MorningInn()) inn->ColorStation();
  for (const Ref<StationClass>& station : StationsOfDay(Today())) station->ColorStation();
}

void PlateauManager::SetWhiteJourney(int journey) {
  for (const Ref<StationClass>& station : StationsOfDay(journey)) station->UnColorStation();
}

// Takes one second plus `time`: with 14 stations and a `time` of 7, each is followed by half a
// second. A day without stations skips the loop, so the division never meets a size of zero.
Routine PlateauManager::SetColorsJourneyWithTime(float time) {
  CameraNewControlsScript::ccs->cameraTravelling = true;
  co_await Seconds(1);
  PaintMorningInn();
  const std::vector<Ref<StationClass>> ofDay = StationsOfDay(Today());
  for (const Ref<StationClass>& station : ofDay) {
    MarkForPainting(*station);
    co_await Seconds(time / float(ofDay.size()));
  }
  CameraNewControlsScript::ccs->cameraTravelling = false;
}

void PlateauManager::ColorAllJourneyWithoutTime() {
  StopAllRoutines();
  PaintMorningInn();
  for (const Ref<StationClass>& station : StationsOfDay(Today())) MarkForPainting(*station);
}

void PlateauManager::SetIsPopped() {
  for (const Ref<StationClass>& station : StationsOfDay(Today())) CalmDown(*station);
}

void PlateauManager::SetWhiteJourneyWithTime() {
  for (const Ref<StationClass>& station : StationsOfDay(Today() - 1)) {
    // The inn that closed the day before is where the new day begins, so it is not whitened with
    // the rest.
    if (station->IsInn()) continue;
    station->isPopped = false;
    station->needToSetColor = true;
    StartRoutine(station->ToSetColor(2));
  }
}

// Changes the alpha alone; objects without a MeshRenderer or tagged IgnoreAlphaModification keep
// theirs.
void PlateauManager::ColorIt(SceneObject& g, int value) {
  const Ref<MeshRenderer> renderer = g.TryGet<MeshRenderer>();
  if (renderer && g.tag != "IgnoreAlphaModification") renderer->SetAlpha(float(value));
}
