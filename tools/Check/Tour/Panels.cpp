/*
 * Pictures the panels that lie over the board: the choice of a traveller, the powers, the
 * collection, the awards at the end and the purchases of the expansion. To avoid playing whole
 * days, the chapters write straight into a new match, into its cards, panorama levels or the
 * traveller played, and then open the panel by a click or a call. That state has to be in place
 * before the panel opens. The purchase scenes are reached by a real walk to a station.
 */
#include <fmt/format.h>

#include "Check/BoardViewer.h"
#include "Check/Robot/Hand.h"
#include "Check/Tour.h"
#include "Check/Tour/Chapters.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/ItemLegendaireScript.h"
#include "Scripts/_Game/LegendaryShopManager.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

UIManager& Interface() {
  return *UIManager::uim;
}

// A fresh match of five, run up to the human's first turn.
Ref<PlayerClass> StartSolo(Tour& tour, const std::string& traveller, bool expansion = false) {
  const Ref<PlayerClass> human = BoardViewer::Start(tour, {.traveller = traveller, .expansion = expansion});
  tour.Run(2);
  return human;
}

// Moves cards from the front of the pile to the player, so the same card is not dealt twice. A
// pile that runs out ends the deal early without an error, and the points are counted once at the
// end.
void Deal(const Ref<PlayerClass>& player, Cards& pile, int count) {
  for (; count > 0 && !pile.empty(); --count) {
    player->collection.push_back(pile.front());
    pile.erase(pile.begin());
  }
  PlayerManager::pmscript->UpdateCollectionPoints(player);
}

// Collections as they stand late in a journey, in which the human leads everywhere.
void FillCollections(const Ref<PlayerClass>& human) {
  GameManager& game = *GameManager::gm;
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    // The others get small values from their ids: player 3 has 2 offerings and levels 0, 1 and 3.
    // With ids up to 5 none of them passes 4, 2, 1 and 3, so the human's 7, 3, 2 and 4 lead in all
    // four.
    const bool leads = player == human;
    player->offrandeTemple = leads ? 7 : player->id - 1;
    player->niveauPanoramaRiziere = leads ? 3 : player->id % 3;
    player->niveauPanoramaMontagne = leads ? 2 : player->id % 2;
    player->niveauPanoramaMer = leads ? 4 : player->id % 4;
    Deal(player, game.souvenirs, leads ? 9 : 3);
    Deal(player, game.repas, leads ? 4 : 1);
    Deal(player, game.rencontres, leads ? 5 : 1);
    Deal(player, game.sourceschaudes, leads ? 4 : 1);
  }
}

// The human takes that traveller's part for one picture.
void Recast(const Ref<PlayerClass>& human, const std::string& name) {
  const Ref<CharacterClass> traveller = Interface().FindVoyageurWithName(name);
  // Whoever already plays this traveller takes over the human's old one, so the two never share a
  // character. This has to come before the human's own is overwritten.
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    if (player->personnage == traveller) player->personnage = human->personnage;
  }
  human->personnage = traveller;
}

void EnterPurchaseScene(Tour& tour, const Ref<PlayerClass>& player, const std::string& kind) {
  CameraNewControlsScript& board = *CameraNewControlsScript::ccs;
  const auto& stations = PlateauManager::pm->stations;
  // Takes the first station of that kind with room left; the board must have one, as the result is
  // used directly.
  const auto station =
      std::ranges::find_if(stations, [&](const auto& s) { return s->nom == kind && !s->IsFull(); });
  // Sorting brings the same kind of encounter to the front of the pile in every run, whatever the
  // shuffle.
  std::ranges::sort(GameManager::gm->rencontres, {}, &CardClass::rencontreNom);
  PlayerManager::pmscript->DeplacerJoueurSurStation(*station);
  Hand hand(tour);
  hand.Await(kind, [&] { return board.isInStationEffect; });
  player->isHealthAmuletActivated = true;
  board.StartRoutine(kind == "Temple"    ? board.HideTemple()
                     : kind == "Echoppe" ? board.HideEchoppe()
                                         : board.HideRencontre());
  hand.Await("the purchase scene", [&] { return board.isInStationEffect; });
  tour.Run(0.5f);
}

}  // namespace

void TourChoice(Tour& tour) {
  Hand hand(tour);
  BoardViewer::Load(tour, {.humans = 3, .computers = 1, .traveller = "", .expansion = true});
  tour.Run(3);
  tour.Shot("stands");
  hand.Click("SelectionPouvoirGauche");
  hand.Click("SelectionDroite/Choose_Button");
  tour.Shot("chosen", 0.3f);
  // Three humans choose in turn, so two more choices follow the first before the waiting row is
  // pictured.
  hand.Click("SelectionGauche/Choose_Button");
  hand.Click("SelectionDroite/Choose_Button");
  tour.Shot("waiting-row", 1.6f);
}

void TourPowers(Tour& tour) {
  // Each name serves both as the traveller to recast and as the name of his picture, next to the
  // member function that opens his panel.
  const std::pair<const char*, void (UIManager::*)()> panels[]{
      {"Pellardin", &UIManager::SetPellardinPanel}, {"Vadrel", &UIManager::SetVadrelPanel},
      {"Tamberlo", &UIManager::SetTamberloPanel},   {"Quillon", &UIManager::SetQuillonPanel},
      {"Brevanco", &UIManager::SetBrevancoPanel},   {"Lunedrix", &UIManager::SetLunedrixPanel},
      {"Corvesti", &UIManager::SetCorvestiPanel},   {"Falbrin", &UIManager::SetFalbrinPanel},
      {"Orlevant", &UIManager::SetOrlevantPanel},   {"Drusk", &UIManager::SetDruskPanel},
      {"Peyl", &UIManager::SetPeylPanel},           {"Skellibrand", &UIManager::SetSkellibrandPanel},
      {"Morvath", &UIManager::SetMorvathPanel},     {"Ansefor", &UIManager::SetAnseforPanel}};
  const Ref<PlayerClass> human = StartSolo(tour, "Vadrel", true);
  human->niveauPanoramaRiziere = 3;
  human->niveauPanoramaMer = 2;
  for (const auto& [traveller, open] : panels) {
    Recast(human, traveller);
    (Interface().*open)();
    tour.Shot(traveller);
    // A panel without this button gets one picture and no outcome.
    if (Hand(tour).TryClick(TryFindObject("Offer/Yes_Button")))
      tour.Shot(fmt::format("{}-outcome", traveller));
  }
  GameManager& game = *GameManager::gm;
  Recast(human, "Quillon");
  // The loop has already shown Quillon's panel; with a dish now in the collection, the same call
  // is pictured as refused.
  human->collection.push_back(game.repas.front());
  Interface().SetQuillonPanel();
  tour.Shot("Quillon-refused");

  Recast(human, "Ostrane");
  const Ref<CardClass> craftsman = game.CardsNamed("Shokunin").at(0);
  // The panel is handed only the craftsman's card, so his souvenir has to be on it beforehand.
  craftsman->shokuninItem = game.souvenirs.front();
  Interface().SetOstranePanel(craftsman);
  tour.Shot("Ostrane");
  Hand(tour).Click("Ostrane_Panel/Close_Button");
  Interface().SetAnnaibitoPanel(human, nullptr);
  tour.Shot("guide");
}

void TourCollection(Tour& tour) {
  Hand hand(tour);
  const Ref<PlayerClass> human = StartSolo(tour, "Corvesti");
  hand.Click("Collection_Button");
  tour.Shot("empty");
  hand.Click("Collection_Panel/Background_Image/Close_Button");
  // The panel is closed while the cards are dealt, and opening it again shows them.
  FillCollections(human);
  hand.Click("Collection_Button");
  tour.Shot("full");
  hand.Click("Card_Label0_Repas");
  tour.Shot("card");
  hand.Click("ZoomCard_Image_Frame/Close_Button");
  hand.Click("Collection_Panel/Background_Image/Close_Button");
  hand.Click("Objectives_Button");
  tour.Shot("objectives");
  hand.Click("Objectif_Temple_Panel/Medal_Button");
  tour.Shot("medal");
}

void TourEnding(Tour& tour) {
  Hand hand(tour);
  FillCollections(StartSolo(tour, "Ostrane"));
  // Sets off the ending without playing the days; the collections filled just before are what the
  // awards have to go by.
  GameManager::gm->isGameOver = true;
  Interface().IfGameOver();
  tour.Run(2);
  // The number of scenes before the podium is not fixed here: each pass pictures the one on show
  // and moves on, until the final scene is active.
  while (!Interface().sceneFinal->IsActive()) {
    tour.Shot(Interface().sceneTempleDonation->IsActive() ? "donors" : "award", 3.4f);
    hand.Click("Canvas/Continue_Button");
  }
  tour.Shot("podium", 3.4f);
  hand.Click("SceneFinal/Canvas/Objectives_Button");
  tour.Shot("objectives");
  hand.Click("Top_Panel/Player1_Panel");
  tour.Shot("collection");
}

void TourLegendary(Tour& tour) {
  Hand hand(tour);
  EnterPurchaseScene(tour, StartSolo(tour, "Drusk", true), "Echoppe");
  tour.Shot("legendary");
  // The treasures at the ends of the shelves are the ones whose name plate meets the screen's edges.
  const auto& items = LegendaryShopManager::lsm->itemLegendaireScript;
  hand.Click(items.front()->cardAttributed->nom + " - Button");
  tour.Shot("legendary-first");
  hand.Click(items.back()->cardAttributed->nom + " - Button");
  tour.Shot("legendary-last");
  // Two purchases in a row; the picture is of the second one being turned down.
  hand.Click("Murasame - Button");
  hand.Click("Description_Fond/Buy_Button");
  hand.Click("Moon Mirror - Button");
  hand.Click("Description_Fond/Buy_Button");
  tour.Shot("legendary-refused");
}

void TourExpansion(Tour& tour) {
  Hand hand(tour);
  EnterPurchaseScene(tour, StartSolo(tour, "Drusk", true), "Rencontre");
  tour.Shot("calligraphies");
  hand.Click("Patience - Button");
  tour.Shot("calligraphy-selected");

  // A second match from the start, as the first one still stands in its encounter scene.
  const Ref<PlayerClass> human = StartSolo(tour, "Drusk", true);
  EnterPurchaseScene(tour, human, "Temple");
  hand.Click("Fortune - Button");
  tour.Shot("amulets");
  hand.Click("Description_Fond/Buy_Button");
  tour.Shot("amulet-bought");
  Deal(human, GameManager::gm->amulets, 5);
  hand.Click("Amulets_Button");
  tour.Shot("own-amulets");
  // As on his next turn, when the Fortune bought here may be used.
  hand.Await("the end of his walk", [&human] { return !human->isMoving; });
  human->isNotMoveYet = true;
  // Clears the mark on all his cards, the dealt amulets included, though only Fortune is used.
  for (const Ref<CardClass>& card : human->collection) card->isPurchasedThisTurn = false;
  hand.Click("Rows/Fortune/Use_Button");
  tour.Shot("fortune-roll");
  hand.Click("FortuneRoll_Panel/Card/Close_Button");
  hand.Click("Amulets_Button");
  hand.Click("Amulets_Panel/Card/Close_Button");
  hand.Click("Collection_Button");
  hand.Click("Expansion_Button");
  tour.Shot("rare-cards");
  hand.Click("Cards/Emaki/Picture");
  tour.Shot("rare-card");

  // Loading this scene leaves the match, so the pictures of the match's panels come first.
  tour.GetWorld().LoadScene("assetPreviewScene");
  hand.Click("GamingRoom_Tab");
  tour.Shot("gaming-room");
  hand.Click("Roll_Button");
  tour.Shot("die", 1.3f);
}
