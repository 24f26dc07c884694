/*
 * Visits the stations of the road and pictures the close-up, gift or reward each kind shows. Every
 * helper that takes pictures starts a fresh match, so the coins, piles and panorama levels changed
 * for one do not reach the next. WalkTo sends the human on, Enter also waits until the station's
 * effect has begun, and the clicks that follow need that scene to be open. TourRewards does
 * without Enter and moves the camera itself.
 */
#include <fmt/format.h>

#include "Check/BoardViewer.h"
#include "Check/Robot/Hand.h"
#include "Check/Tour.h"
#include "Check/Tour/Chapters.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

CameraNewControlsScript& BoardCamera() {
  return *CameraNewControlsScript::ccs;
}

// A fresh match of five, run up to the human's first turn.
Ref<PlayerClass> StartMatch(Tour& tour, int coins = 7) {
  const Ref<PlayerClass> human = BoardViewer::Start(tour, {.traveller = "Tolvering"});
  human->SetPiece(coins);
  UIManager::uim->RefreshPlayersInfos();
  tour.Run(3);
  return human;
}

void WalkTo(const PlayerClass& player, const std::string& kind) {
  for (const Ref<StationClass>& station : PlateauManager::pm->stations) {
    // Skips other kinds, stations level with the traveller or behind him, and full ones. A refused
    // move goes on to the next candidate, and running out of stations throws instead of leaving
    // the chapter waiting.
    if (station->nom != kind || station->id <= player.idStationOccupied || station->IsFull()) continue;
    BoardCamera().MoveCameraToStation(station);
    if (PlayerManager::pmscript->DeplacerJoueurSurStation(station)) return;
  }
  throw PlayFailure("No free station: " + kind);
}

void Enter(Tour& tour, const PlayerClass& player, const std::string& kind) {
  WalkTo(player, kind);
  Hand(tour).Await(kind, [] { return BoardCamera().isInStationEffect; });
  tour.Run(0.6f);
}

void TourShop(Tour& tour) {
  Hand hand(tour);
  Enter(tour, *StartMatch(tour), "Echoppe");
  tour.Shot("shop");
  // The first click only chooses the souvenir; the same click again buys it.
  hand.Click("Souvenir2/Objet");
  tour.Shot("shop-choosing");
  hand.Click("Souvenir2/Objet");
  tour.Shot("shop-bought");
}

void TourTemple(Tour& tour) {
  Hand hand(tour);
  Enter(tour, *StartMatch(tour), "Temple");
  tour.Shot("temple");
  hand.Click("CanvasSceneTemple/Offering_Button");
  tour.Shot("temple-offerings");
  hand.Click("Offering_Panel/Close_Button");
  // Leaving is tried before any coin is given, so that the refusal can be pictured.
  hand.Click("CanvasSceneTemple/Leave_Button");
  tour.Shot("temple-refused");
  hand.Click("Pieces/Coin1");
  tour.Shot("temple-offering", 0.4f);
  // Gives the offering time to finish before the list is opened again for comparison.
  tour.Run(1);
  hand.Click("CanvasSceneTemple/Offering_Button");
  tour.Shot("temple-offerings-after-a-coin");
}

void TourEncounter(Tour& tour, CardClass::Rencontres kind) {
  const Ref<PlayerClass> player = StartMatch(tour);
  Cards& pile = GameManager::gm->rencontres;
  // Swaps the wanted encounter with the card at the front, which is the one met on arrival; the
  // pile keeps all its cards. The kind must be in the pile.
  std::iter_swap(pile.begin(), std::ranges::find(pile, kind, &CardClass::rencontreNom));
  Enter(tour, *player, "Rencontre");
  tour.Shot(fmt::format("encounter-{}", NameOf(kind)));
  Hand(tour).Click("CanvasSceneRencontre/Reward_Button");
  tour.Shot(fmt::format("encounter-{}-gift", NameOf(kind)), 0.8f);
}

// The visit itself paints one more part, so the match begins one level lower: for level 3 the
// player arrives with 2.
void TourPanorama(Tour& tour, const Landscape& landscape, int level) {
  const Ref<PlayerClass> player = StartMatch(tour);
  (*player).*landscape.level = level - 1;
  Enter(tour, *player, landscape.cardName);
  tour.Shot(fmt::format("panorama-{}-painting", landscape.slug), 0.8f);
  tour.Shot(fmt::format("panorama-{}", landscape.slug), 2);
}

void TourCollectedPanorama(Tour& tour) {
  StartMatch(tour);
  BoardCamera().StartRoutine(BoardCamera().LaunchCameraPanoramaFromCollection("Mer", 2));
  tour.Shot("panorama-from-collection", 3.5f);
}

void TourRewards(Tour& tour, const std::string& kind, const char* name) {
  const Ref<PlayerClass> player = StartMatch(tour);
  WalkTo(*player, kind);
  // WalkTo has already set stationActuelle to the goal although the traveller is still on his way,
  // so the camera can be there before him.
  BoardCamera().MoveCameraToBatiment(player->stationActuelle->Object().Find("Batiment"));
  BoardCamera().StartRoutine(BoardCamera().ZoomCameraToBatimentCoroutine());
  Hand(tour).Await("the arrival", [&] { return !player->isMoving; });
  tour.Shot(name, 1.2f);
}

}  // namespace

void TourInn(Tour& tour) {
  Hand hand(tour);
  // He comes without coins, so that the dishes tried below are refused.
  const Ref<PlayerClass> player = StartMatch(tour, 0);
  Enter(tour, *player, "Relais");
  tour.Shot("inn");
  hand.Click("CanvasSceneRelais/MealList_Button");
  hand.Click("Relais_Panel/Repas2");
  tour.Shot("inn-menu");
  hand.Click("MealList_Panel/Eat_Button");
  tour.Shot("inn-menu-refused");
  hand.Click("MealList_Panel/Close_Button");
  hand.Click("Table/PositionRepas4");
  tour.Shot("inn-choosing");
  hand.Click("Table/PositionRepas4");
  tour.Shot("inn-refused");
  // The dishes at the ends of the table are the ones whose name plates meet the screen's edges.
  hand.Click("Table/PositionRepas1");
  tour.Shot("inn-first-dish");
  // Positions count from 1, so the number of dishes is also the last position: 6 dishes would give
  // PositionRepas6.
  hand.Click(fmt::format("Table/PositionRepas{}", GameManager::gm->savedRepas.size()));
  tour.Shot("inn-last-dish");
  // Put straight into the collection, since he cannot pay for a meal and the list of meals eaten
  // needs one to show.
  player->collection.push_back(GameManager::gm->repas.back());
  hand.Click("CanvasSceneRelais/Meals_Button");
  tour.Shot("inn-meals-eaten");
  hand.Click("RepasResume_Panel/Panel/Close_Button");
  hand.Click("CanvasSceneRelais/Leave_Button");
  tour.Shot("inn-leaving");
}

void TourStations(Tour& tour) {
  using enum CardClass::Rencontres;
  TourShop(tour);
  TourTemple(tour);
  for (const auto kind : {Samurai, Kuge, Miko, Shokunin, Annaibito}) TourEncounter(tour, kind);
  TourPanorama(tour, *FindLandscape("Riziere"), 1);
  TourPanorama(tour, *FindLandscape("Montagne"), 3);
  TourPanorama(tour, *FindLandscape("Mer"), 5);
  TourCollectedPanorama(tour);
  TourRewards(tour, "Ferme", "farm-coins");
  TourRewards(tour, "Source Chaude", "spring-bundles");
}
