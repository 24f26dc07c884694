/*
 * Plays the board by tapping, in two chapters: one goes through a turn, the menus and a two-player
 * game, the other follows the tutorial to its end. The helpers read the game's managers to learn
 * whose turn it is and which station to tap, and the rest is clicks on objects found by name. Each
 * function leaves the game where the next one expects it, so their order matters.
 */
#include "Check/BoardViewer.h"
#include "Check/Robot/Hand.h"
#include "Check/Tour.h"
#include "Check/Tour/Chapters.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/HelpBoxScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

// Needed after each move, because other players may take their turns before a person can tap
// again.
void AwaitHumanTurn(Hand& hand) {
  hand.Await("a human's turn", [] { return CameraNewControlsScript::ccs->TakesStationTaps(); }, 120);
}

// Takes the first match in the order of StationsOfDay, and only from day 1. For a player on
// station 4, ids up to 4 are passed over. It throws when nothing suits, so callers can use the
// result without a null check.
Ref<StationClass> FirstAhead(const std::function<bool(const StationClass&)>& suits) {
  for (const Ref<StationClass>& station : PlateauManager::pm->StationsOfDay(1)) {
    if (station->id > UIManager::uim->currentPlayer->idStationOccupied && suits(*station)) return station;
  }
  throw PlayFailure("No station ahead suits the tour.");
}

void TapOnMap(Hand& hand, const StationClass& station) {
  // The inn's point has a fixed name, while the others carry their id: station 7 is
  // "Station_7_Point/logo".
  hand.Click(station.IsInn() ? "Relais_End_Point/logo" : fmt::format("Station_{}_Point/logo", station.id));
}

bool IsFreeStop(const StationClass& station) {
  using enum StationClass::Stations;
  return !station.IsFull() && (station.type == Ferme || station.type == SourceChaude);
}

void TourChoosing(Tour& tour, Hand& hand) {
  const Ref<PlayerClass> player = UIManager::uim->currentPlayer;
  const int coins = player->piece();
  // With no coins, the first station ahead that takes coins has to refuse the traveller. The old
  // amount is put back after the shot, so the rest of the game goes on as before.
  player->SetPiece(0);
  TapOnMap(hand, *FirstAhead(&StationClass::TakesCoins));
  tour.Shot("refusal", 1.5f);
  player->SetPiece(coins);

  // Looked up once and kept, so the help box and the tap that confirms the move belong to the
  // station selected on the map.
  const Ref<StationClass> stop = FirstAhead(IsFreeStop);
  TapOnMap(hand, *stop);
  tour.Shot("selection", 1.5f);
  hand.Click(stop->helpbox);
  tour.Shot("station-help");
  hand.Click(stop->helpbox->Get<HelpBoxScript>()->popup->Find("Card/Close_Button"));
  hand.Click(stop->Object());
  tour.Shot("arrival", 1.2f);
}

// Starts on a human's turn and ends by leaving for the menu, so the board is gone afterwards and
// the next part has to load its own.
void TourMenus(Tour& tour, Hand& hand) {
  hand.Click("Pouvoir_Button");
  // Clicked while the power panel is still open, so that one picture shows both.
  hand.Click("Save_Button");
  tour.Shot("power-and-saved");
  hand.Click("PouvoirInfos_Panel/Close_Button");
  hand.Click("Help_Button");
  tour.Shot("how-to-play");
  hand.Click("HowToPlay_Panel/Card/Close_Button");
  hand.Click("Pause_Button");
  tour.Shot("settings");
  hand.Click("Rename_Button");
  tour.Shot("name");
  hand.Click("Fond_Image/Close_Button");
  hand.Click("Resume_Button");
  hand.Press(Key::Back);
  tour.Shot("quit");
  hand.Click("Choices/Menu_Button");
  tour.Shot("loading");
}

void ChooseTraveller(Tour& tour, Hand& hand) {
  hand.Click("SelectionGauche/Choose_Button");
  tour.Run(1.5f);
}

void TourTwoPlayers(Tour& tour, Hand& hand) {
  BoardViewer::Load(tour, {.humans = 2, .computers = 0});
  tour.Shot("two-player-offer", 1);
  hand.Click("Tuto2PlayersAsking_Panel/Card/Yes_Button");
  for (int human = 0; human < 2; ++human) ChooseTraveller(tour, hand);
  hand.Click("WaitingWorldCanvas/Button");
  // Moves whoever's turn it is until the neutral traveller comes up, however many moves that
  // takes. The wait runs before each check, so currentPlayer is read only once the board takes
  // taps.
  for (AwaitHumanTurn(hand); !UIManager::uim->currentPlayer->isNeutre; AwaitHumanTurn(hand)) {
    const Ref<StationClass> stop = FirstAhead(IsFreeStop);
    // The first tap selects the station and the second confirms it. The stop is chosen before
    // both, so they can't land on different stations.
    for (int tap = 0; tap < 2; ++tap) TapOnMap(hand, *stop);
  }
  tour.Shot("wanderer-hint");
  hand.Click("Tuto2Players_Panel/Card/Close_Button");
  tour.Shot("wanderer-on-the-road", 2);
}

// The step names both the box to wait for and the shot: "Road" waits for "DialogueBox_Road".
void ShowLesson(Tour& tour, Hand& hand, const std::string& step, float seconds = 1) {
  hand.Await(step, [&] { return bool(TryFindObject("DialogueBox_" + step)); }, 120);
  tour.Shot(step, seconds);
  // Some lessons have no Next button and wait for the player to do what they teach. Those are left
  // open here, and the caller makes the move.
  if (const auto next = TryFindObject("DialogueBox_" + step + "/Bubble/Next_Button")) hand.Click(next);
}

void TourIntroduction(Tour& tour, Hand& hand) {
  for (const char* button : {"Next_Button", "Next_Button", "Next_Button", "End_Button"}) {
    tour.Shot("introduction");
    // Looked up inside the bubble on each pass, as other dialogue boxes have a Next_Button of
    // their own.
    hand.Click(FindObject("DialogueBulle")->Find(button));
  }
  tour.Shot("choice", 2.5f);
  for (const char* side : {"SelectionPouvoirDroite", "SelectionPouvoirGauche"}) {
    hand.Click(side);
    tour.Shot("choice-help");
  }
  ChooseTraveller(tour, hand);
  tour.Shot("company");
  hand.Click("WaitingWorldCanvas/Button");
}

void TourShopLesson(Tour& tour, Hand& hand) {
  const Ref<SceneObject> shop = PlateauManager::pm->FindStationByID(1)->Object();
  hand.Click("Station_2_Point/logo");
  ShowLesson(tour, hand, "EnterShop2");
  hand.Click(shop);
  ShowLesson(tour, hand, "ValidateShop");
  hand.Click(shop);
  ShowLesson(tour, hand, "InsideShop");
  for (int tap = 0; tap < 2; ++tap) hand.Click("Etablit/Souvenir2");
  ShowLesson(tour, hand, "BoughtItem");
  hand.Click("Leave_Button");
  for (const char* step : {"EndShop", "Collection"}) ShowLesson(tour, hand, step, 1.5f);
  hand.Click("Collection_Button");
  ShowLesson(tour, hand, "EnterCollection");
  // Searched from the panel itself, because the achievements panel has a close button at the same
  // path.
  hand.Click(UIManager::uim->collection_Panel->Find("Background_Image/Close_Button"));
}

// The lesson comes between the two taps on the inn: the first tap brings it up, and the second
// leads to the inn's help, which must be closed before a meal can be picked.
void TourInnLesson(Tour& tour, Hand& hand) {
  hand.Click("Relais_End_Point/logo");
  ShowLesson(tour, hand, "Relais", 1.5f);
  hand.Click("Relais_End_Point/logo");
  tour.Shot("inn-help", 2.5f);
  hand.Click("HelpTuto_Relais/Card/Close_Button");
  for (int tap = 0; tap < 2; ++tap) hand.Click("Table/PositionRepas1");
  for (const char* step : {"EndTuto", "BonusMenu"}) ShowLesson(tour, hand, step);
  hand.Click("Objectives_Button");
  ShowLesson(tour, hand, "BonusMenu2");
  hand.Click(UIManager::uim->achievements_Panel->Find("Background_Image/Close_Button"));
  ShowLesson(tour, hand, "EndTuto2");
  hand.Click("PlayOn_Button");
}

}  // namespace

void TourBoard(Tour& tour) {
  Hand hand(tour);
  BoardViewer::Load(tour);
  AwaitHumanTurn(hand);
  tour.Shot("your-turn");
  TourChoosing(tour, hand);
  // Taken straight after the human's move, while the turn is with the others; the wait below
  // brings it back before the menus are opened.
  tour.Shot("computer-turn", 4);
  AwaitHumanTurn(hand);
  TourMenus(tour, hand);
  TourTwoPlayers(tour, hand);
}

void TourTutorial(Tour& tour) {
  Hand hand(tour);
  // Written before the load, so that the board finds it set when it starts.
  Prefs::SetInt("isTutorial", 1);
  BoardViewer::Load(tour, {.humans = 0, .computers = 0});
  TourIntroduction(tour, hand);
  for (const char* step : {"Welcome", "Road", "Map", "Inn", "WhoMoves", "EnterShop"})
    ShowLesson(tour, hand, step, 3);
  TourShopLesson(tour, hand);
  for (const char* step : {"AITurns", "AITurnsBis", "NextTurn", "SelectStation"})
    ShowLesson(tour, hand, step);
  TourInnLesson(tour, hand);
}
