/*
 * Places the travellers' medallions on the journey map and keeps the badges of stations and inns
 * above them. SetJourneeMap shows the panel of the day and resets its points; MoveMedaillonOnMap
 * and LeaveMedaillonOnMap then adjust a point as travellers come and go. Station heights are
 * computed afresh from the occupants, so a station's list must be up to date before either call.
 * When a saved match is resumed, places come from what the players have stored instead of the
 * order of the calls.
 */
#include <fmt/format.h>

#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/JourneyMapLayout.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using namespace JourneyMapLayout;

bool IsReversed() {
  return GameManager::gm->isUlvoToTokyo;
}

SceneObject& Points() {
  return *UIManager::uim->map_Panel->Find("Points_Panel");
}

// The map lies as the land does, so the reversed road runs from right to left.
SceneObject& MorningInn() {
  return *Points().Find(IsReversed() ? "Relais_End_Point" : "Relais_Start_Point");
}

SceneObject& EveningInn() {
  return *Points().Find(IsReversed() ? "Relais_Start_Point" : "Relais_End_Point");
}

SceneObject& DayPanel(int day, bool reversed) {
  // Day 3 gives Journee3_Panel, or Journee3_Ulvo_Panel on the reversed road.
  return *Points().Find(fmt::format("Journee{}{}_Panel", day, reversed ? "_Ulvo" : ""));
}

SceneObject& PointOf(const StationClass& station, int day) {
  return *DayPanel(day, IsReversed()).Find(fmt::format("Station_{}_Point", station.id));
}

// None for an inn that neither starts nor ends the current day.
Ref<SceneObject> PointOfInn(const StationClass& inn) {
  // The clamp makes day 0 count as day 1, so the inn given by InnAfterDay(0) is already the
  // morning inn then.
  const int day = std::clamp(PlayerManager::pmscript->idJourney, 1, PlayerManager::kLastDay);
  if (inn.id == PlateauManager::InnAfterDay(day)) return EveningInn();
  if (inn.id == PlateauManager::InnAfterDay(day - 1)) return MorningInn();
  return nullptr;
}

void SetHeight(const Ref<SceneObject>& element, float height) {
  element->Get<RectTransform>()->anchoredPosition = {0, height};
}

// A medallion is as wide as a badge and stands close under it: the badge is drawn over it and takes the
// click, so that a face never hides where a traveller can go.
void KeepBadgeOnTop(SceneObject& point) {
  point.Find("logo")->SetSiblingIndex(point.ChildCount() - 1);
}

void Stand(SceneObject& medallion, SceneObject& point, float height) {
  medallion.SetParent(point, false);
  medallion.SetLocalScale(1);
  SetHeight(medallion, height);
  KeepBadgeOnTop(point);
}

// Heights follow from the number of occupants, so that laying a point out twice does no harm.
void StackStation(const SceneObject& point, int occupants) {
  float logo = kStationLogo + 10.f * float(occupants);
  if (Ref<SceneObject> marker = point.TryFind("Emplacement2_Point")) {
    const bool hasTwoSlots = PlayerManager::pmscript->howManyPlayers > 3;
    marker->SetActive(hasTwoSlots);
    SetHeight(marker, kSlotMarker + 10.f * float(occupants));
    // With 4 players and one occupant the badge stands at kStationLogo + 10 + kStackStep, with two
    // at kStationLogo + 20 + 2 * kStackStep.
    if (hasTwoSlots) logo += occupants > 1 ? 2 * kStackStep : kStackStep;
  }
  SetHeight(point.Find("logo"), logo);
}

void MarkInn(const SceneObject& inn, const char* terminus, bool isTerminus) {
  inn.Find("logo")->Find<Image>(terminus)->SetEnabled(isTerminus);
  inn.Find<Image>("logo/intermediaire")->SetEnabled(!isTerminus);
}

void LabelInns(int day) {
  const bool isLastDay = day == PlayerManager::kLastDay;
  if (IsReversed()) {
    MorningInn().Find<Text>("NumberDay_Text")->text = fmt::format(" {}", day);
    EveningInn().Find<Text>("NumberDay_Text")->text = isLastDay ? "End" : fmt::format(" {}", day + 1);
  } else {
    MarkInn(MorningInn(), "depart", day == 1);
    MarkInn(EveningInn(), "arrivee", isLastDay);
  }
}

void GatherAtMorningInn(const UIManager& ui) {
  // A copy is sorted, which leaves PlayerManager's own list in its order. The medallion with ordre
  // 1 stands at height 0, the one with ordre 3 at 2 * kStackStep.
  Players players = PlayerManager::pmscript->players;
  std::ranges::sort(players, {}, [](const Ref<PlayerClass>& player) { return player->ordre; });
  for (const Ref<PlayerClass>& player : players) {
    const Ref<SceneObject> medallion = ui.MedallionOf(player);
    if (medallion) Stand(*medallion, MorningInn(), kStackStep * float(player->ordre - 1));
  }
  SetHeight(MorningInn().Find("logo"), kMorningInnLogo + kStackStep * float(players.size()));
  SetHeight(EveningInn().Find("logo"), kEmptyInnLogo);
}

void ArriveAtInn(SceneObject& medallion, const StationClass& inn, const PlayerClass& player, bool resuming) {
  const Ref<SceneObject> point = PointOfInn(inn);
  if (!point) return;
  const int occupants = int(inn.occupants.size());
  // Used when resuming: among 4 players, ordreRelais 4 gives place 0 and ordreRelais 1 gives place
  // 3. In play the third to arrive finds 3 occupants, himself included, and gets rank 2.
  const int byOrder = std::max(PlayerManager::pmscript->howManyPlayers - player.ordreRelais, 0);
  // Before the first inn nobody has an order of arrival.
  const int rank = !resuming ? occupants - 1 : player.ordreRelais > 0 ? byOrder : player.ordre - 1;
  Stand(medallion, *point, kStackStep * float(rank));
  if (resuming) {
    // The child index is set from the rank, so that the sequence in which players are restored
    // does not matter. A negative rank becomes 0 before the cast to size_t, where it would turn
    // huge, and the index is capped at the last child. This can displace the badge, which then
    // goes back on top.
    medallion.SetSiblingIndex(std::min(size_t(std::max(rank, 0)), point->ChildCount() - 1));
    KeepBadgeOnTop(*point);
  }
  SetHeight(point->Find("logo"), kEmptyInnLogo + kStackStep * float(occupants));
}

}  // namespace

Ref<SceneObject> UIManager::MedallionOf(const Ref<PlayerClass>& player) const {
  const std::string name = player->MedallionName();
  for (const Ref<SceneObject>& medallion : medallions) {
    // Empty entries are skipped. With no match the result is null, and callers pass over that
    // player's medallion.
    if (medallion && medallion->Name() == name) return medallion;
  }
  return nullptr;
}

void UIManager::SetMedaillonMap() {
  SetHeight(MorningInn().Find("logo"),
            kMorningInnLogo + kStackStep * float(PlayerManager::pmscript->howManyPlayers));
}

void UIManager::SetJourneeMap() {
  const int today = PlayerManager::pmscript->idJourney;
  for (int day = 1; day <= PlayerManager::kLastDay; ++day) {
    for (bool reversed : {false, true})
      DayPanel(day, reversed).SetActive(day == today && reversed == IsReversed());
  }
  for (const Ref<SceneObject>& point : DayPanel(today, IsReversed()).Children()) StackStation(*point, 0);
  if (today > 1) GatherAtMorningInn(*this);
  LabelInns(today);
}

void UIManager::MoveMedaillonOnMap(const Ref<StationClass>& station, int journeeid,
                                   const Ref<PlayerClass>& player) {
  PlaceMedallion(station, journeeid, player, Prefs::GetInt("isLoadingResumeGame") != 0);
}

void UIManager::PlaceMedallion(const Ref<StationClass>& station, int journeeid,
                               const Ref<PlayerClass>& player, bool resuming) {
  const Ref<SceneObject> medallion = MedallionOf(player);
  if (!medallion) return;
  if (station->IsInn()) return ArriveAtInn(*medallion, *station, *player, resuming);

  const int occupants = int(station->occupants.size());
  // In play 1 occupant means the first slot and 2 the second. When resuming, isLastArrived decides
  // instead, and a station with one emplacement has no second slot.
  const bool isSecond = resuming ? player->isLastArrived && station->emplacements != 1 : occupants != 1;
  SceneObject& point = PointOf(*station, journeeid);
  Stand(*medallion, point, isSecond ? kSecondSlot : 0);
  StackStation(point, occupants);
}

void UIManager::LeaveMedaillonOnMap(const Ref<StationClass>& station, int journeeid,
                                    const Ref<PlayerClass>& /*player*/) {
  if (station->IsInn()) {
    // This lowers the badge by one step from where it stands, so it must run once for a departure;
    // the station branch can be repeated without harm.
    MorningInn().Find<RectTransform>("logo")->anchoredPosition.y -= kStackStep;
  } else {
    StackStation(PointOf(*station, journeeid), int(station->occupants.size()));
  }
}
