/*
 * Drives the menu and its neighbours through a Hand that clicks as a player would, and takes
 * pictures along the way. Sheets are opened one after another on the same menu, so each must be
 * closed before the next button is clicked. Starting a solo match leaves the menu, which is why
 * that visit ends its chapter. The other chapters save and continue a match, and walk along the
 * gallery's tabs.
 */
#include "Check/Robot/MenuPath.h"
#include "Check/Robot/Robot.h"
#include "Check/Tour.h"
#include "Check/Tour/Chapters.h"
#include "Platform/Storage/Files.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"
#include "Scripts/_SaveState/SaveManager.h"

namespace {

void VisitSheet(Tour& tour, Hand& hand, const std::string& button, std::string_view name) {
  hand.Click(button);
  tour.Shot(name);
  hand.Press(Key::Back);
}

void VisitSettings(Tour& tour, Hand& hand) {
  hand.Click("Settings_Button");
  tour.Shot("settings");
  VisitSheet(tour, hand, "LanguageText/Dropdown", "languages");
  hand.Click("NameText/Edit_Button");
  hand.Click("Modify_Button");
  hand.Fill("ModifyName_Panel/InputField", "Wanderer");
  tour.Shot("name");
  hand.Click("Name_Panel/Close_Button");
  hand.Click("Settings_Panel/Close_Button");
}

void VisitOnlineSheets(Tour& tour, Hand& hand) {
  GameManagerMenuScript& menu = *GameManagerMenuScript::gm;
  for (const bool forFriends : {false, true}) {
    menu.OpenCreateMenu(forFriends);
    tour.Shot(forFriends ? "room-for-friends" : "room-for-anyone");
    hand.Press(Key::Back);
  }
  // Switching the notices on directly shows each refusal without having to bring about its cause.
  for (const Ref<SceneObject>& notice : menu.errorpanels) {
    notice->SetActive(true);
    tour.Shot("refusal");
    hand.Press(Key::Back);
  }
}

void VisitSolo(Tour& tour, Hand& hand) {
  hand.Click("Solo_Button");
  tour.Shot("solo");
  hand.Click("Left_Panel/Expansion_Toggle");
  hand.Click("Portrait_Panel/Panel/14");
  tour.Shot("solo-expansion");
  hand.Click("ChooseTraveler_Panel/Start_Button");
  tour.Shot("loading");
  tour.Shot("countdown", 2.5f);
}

}  // namespace

void TourMenu(Tour& tour) {
  Hand hand(tour);
  tour.GetWorld().LoadScene("splash");
  tour.Shot("splash", 1.2f);
  // The splash moves on to the menu by itself, so the scene's name is awaited rather than a fixed
  // time.
  hand.Await("the menu", [&] { return tour.GetWorld().SceneName() == "menu"; });
  tour.Shot("home", 3);
  VisitSheet(tour, hand, "PassAndPlay_Button", "pass-and-play");
  VisitSheet(tour, hand, "Links_Button", "links");
  VisitSheet(tour, hand, "Quit_Button", "quit");
  VisitSettings(tour, hand);
  VisitOnlineSheets(tour, hand);

  // The file is replaced before the menu loads, so that the menu starts with a save present and
  // Continue_Button then meets contents that are no match.
  Files::Replace(SaveManager::File(), "cut short");
  tour.GetWorld().LoadScene("menu");
  tour.Shot("home-with-save");
  VisitSheet(tour, hand, "Continue_Button", "damaged-save");
  VisitSolo(tour, hand);
}

// A solo match, saved on its third day and continued from the menu.
void TourResume(Tour& tour) {
  Robot robot(tour, 1);
  OpenMenu(tour);
  EnterMatch(robot.hand, {.computers = 3, .traveller = 3});
  // Plays on to day 3 and then to a moment when the travellers are not all at the inn and a move
  // is allowed.
  robot.PlayUntil([] {
    const PlayerManager& manager = *PlayerManager::pmscript;
    return manager.idJourney == 3 && !manager.allPlayersRelais && Robot::MayMove();
  });
  robot.hand.Click("Save_Button");
  tour.Shot("saved");
  OpenMenu(tour);
  EnterByButton(robot.hand, "Continue_Button");
  tour.Shot("continued", 4);
}

void TourGallery(Tour& tour) {
  Hand hand(tour);
  tour.GetWorld().LoadScene("menu");
  hand.Click("Gallery_Button");
  hand.Await("the gallery", [] { return static_cast<bool>(TryFindObject("Bar/Tabs")); });
  for (const Ref<SceneObject>& tab : FindObject("Bar/Tabs")->Children()) {
    if (!tab->IsActive()) break;  // the second shelf has a chapter of its own
    hand.Click(tab);
    if (const Ref<SceneObject> snapshot = TryFindObject("Snapshot_Button")) {
      hand.Click("Cancel_Button");
      hand.Click(snapshot);
    }
    // The picture is named by the part before the first underscore: a tab called GamingRoom_Tab
    // would give GamingRoom. Without an underscore find returns npos and the whole name is kept.
    tour.Shot(tab->Name().substr(0, tab->Name().find('_')));
  }
  hand.Click("Bar/Back_Button");
  hand.Await("the menu", [&] { return tour.GetWorld().SceneName() == "menu"; });
}
