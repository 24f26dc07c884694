/*
 * Leads the player through the tutorial with dialogue boxes and help panels as he taps stations.
 * The tap code calls in at fixed points: GuideTapElsewhere, GuideFirstTap and GuideRefusal only
 * talk, GuideAllowsMove can stop a move, and GuideArrival tidies up after one. Until tutoShopDone
 * is set, the sole station that may be confirmed is the first shop.
 */
#include "Scripts/Class/StationClass.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/StationTopic.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using Board = CameraNewControlsScript;

constexpr int kFirstShop = 1;
constexpr float kTravellingSeconds = 24;

// Ties a station kind to its help panel and to the flag that remembers it was shown, through
// member pointers, so one loop serves all kinds.
struct ArrivalHelp {
  std::string_view kind;
  Ref<SceneObject> UIManager::* panel;
  bool Board::* wasShown;
};

constexpr ArrivalHelp kArrivalHelps[] = {
    {"Temple", &UIManager::helpTuto_Temple, &Board::firstTimeTemple},
    {"Rencontre", &UIManager::helpTuto_Rencontre, &Board::firstTimeRencontre},
    {"SourceChaude", &UIManager::helpTuto_SourceChaude, &Board::firstTimeSourceChaude},
    {"Ferme", &UIManager::helpTuto_Ferme, &Board::firstTimeFerme},
    {"Relais", &UIManager::helpTuto_Relais, &Board::firstTimeRelais},
    {"Riziere", &UIManager::helpTuto_Riziere, &Board::firstTimeRiziere},
    {"Montagne", &UIManager::helpTuto_Montagne, &Board::firstTimeMontagne},
    {"Mer", &UIManager::helpTuto_Mer, &Board::firstTimeMer},
};

void Say(std::string_view box) {
  UIManager::uim->ShowGuideBox(box);
  UIManager::uim->TriggerGuide("Show");
}

void HideStationBoxes() {
  for (const StationTopic& kind : kStationTopics) UIManager::uim->HideGuideBox(kind.GuideBox());
  UIManager::uim->HideGuideBox("DialogueBox_StationFull");
}

}  // namespace

void CameraNewControlsScript::LaunchTutoTravelling() {
  StartRoutine(PlateauManager::pm->SetColorsJourneyWithTime(kTravellingSeconds));
}

bool CameraNewControlsScript::AwaitsFirstShop() const {
  return !tutoShopDone && UIManager::InTutorial();
}

void CameraNewControlsScript::GuideTapElsewhere(bool clearedSelection) {
  if (clearedSelection && AwaitsFirstShop()) Say("DialogueBox_EnterShop");
  if (tutoCollectionDone && UIManager::InTutorial()) HideStationBoxes();
}

void CameraNewControlsScript::GuideFirstTap(const StationClass& station) {
  if (AwaitsFirstShop()) {
    Say(station.id == kFirstShop ? "DialogueBox_ValidateShop" : "DialogueBox_EnterShop2");
  } else if (tutoCollectionDone && UIManager::InTutorial()) {
    HideStationBoxes();
    if (const StationTopic* kind = TopicOf(station)) Say(kind->GuideBox());
  }
}

// TapStation reaches this after GuideFirstTap, whose HideStationBoxes would otherwise close the
// box again.
void CameraNewControlsScript::GuideRefusal(bool isFull) {
  if (isFull) UIManager::uim->ShowGuideBox("DialogueBox_StationFull");
}

bool CameraNewControlsScript::GuideAllowsMove(const StationClass& station) {
  if (!AwaitsFirstShop() || station.id == kFirstShop) return true;
  Say("DialogueBox_EnterShop2");
  // Without this the wrong station would stay selected, and the next tap on it would be a
  // confirmation again.
  ClearSelection();
  return false;
}

void CameraNewControlsScript::GuideArrival(const StationClass& station) {
  if (!UIManager::InTutorial()) return;
  UIManager& ui = *UIManager::uim;
  ui.TriggerGuide("Hide");
  HideStationBoxes();
  for (const char* box : {"DialogueBox_SelectStation", "DialogueBox_ValidateShop", "DialogueBox_EnterShop"}) {
    ui.HideGuideBox(box);
  }
  ui.guideFirstInn_Panel->SetActive(false);

  const StationTopic* kind = TopicOf(station);
  for (const ArrivalHelp& help : kArrivalHelps) {
    // The flag is touched only for the kind just reached. The first temple finds it false, sets it
    // and opens the panel; a second temple finds it true, and the panel is closed like the others.
    const bool isHere = kind && kind->name == help.kind;
    (ui.*help.panel)->SetActive(isHere && !std::exchange(this->*help.wasShown, true));
  }
}
