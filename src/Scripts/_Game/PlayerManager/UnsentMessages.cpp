/*
 * Applies to this peer's match what a player, given by id, has done: arriving, buying, offering or
 * using a traveller's power. Cards come as names, which CardsFor turns into cards before coins,
 * collection or points change. Several handlers share GameManager's savedRepas: EnvoyerRepas adds
 * meals, while ValiderAchatEchoppe and ValiderRepasQuillon take them out.
 */
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using Traveller = CharacterClass::CharacterName;
using Category = CardClass::Categories;

// No card when there is no such player, so that a message about him changes nothing.
Cards CardsFor(const Ref<PlayerClass>& player, const std::string& cardname) {
  // The loops over this list use player without a null test, relying on the list being empty when
  // there is none.
  return player ? GameManager::gm->CardsNamed(cardname) : Cards();
}

bool IsThisPeer(int playerid) {
  return playerid == GameManager::gm->yourPlayerIdOnNetwork;
}

void ShowActionPanelTo(int playerid) {
  if (IsThisPeer(playerid)) UIManager::uim->ShowActionPanel();
}

// A case that breaks goes on to open the action panel; one that returns leaves it closed.
void ApplyByCategory(const Ref<PlayerClass>& player, const Ref<CardClass>& card) {
  switch (card->categorie) {
    case Category::SourceChaude:
      PlayerManager::pmscript->AddCardToCollection(player, card);
      PlayerManager::pmscript->AddNonCollectionPoints(player, card->valeurVictoire);
      break;
    case Category::Rencontre:
      PlayerManager::pmscript->ApplyEncounter(player, card);
      break;
    case Category::Echoppe:
      // Only the buyer's own peer fills selectedCards; ValiderAchatEchoppe applies the purchase
      // itself.
      if (!IsThisPeer(player->id)) return;
      GameManager::gm->selectedCards.push_back(card);
      if (player->Is(Traveller::Orlevant)) UIManager::uim->SetOrlevantPanel();
      break;
    case Category::Relais:
      break;
    default:
      return;
  }
  UIManager::uim->ShowActionPanel();
}

}  // namespace

void PlayerManager::DeplacerUnJoueur(int stationid) {
  DeplacerJoueurSurStation(PlateauManager::pm->FindStationByID(stationid));
}

void PlayerManager::ExecuterDeplacementSurStation(int stationid, const std::string& /*stationtype*/, int id,
                                                  const std::string& cardname) {
  const Ref<PlayerClass> player = FindPlayerWithId(id);
  for (const Ref<CardClass>& card : CardsFor(player, cardname)) ApplyByCategory(player, card);
  const Ref<StationClass> station = PlateauManager::pm->FindStationByID(stationid);
  // An inn reached with no card named still opens the panel, on the arriving player's peer alone.
  if (cardname.empty() && station && station->IsInn()) ShowActionPanelTo(id);
}

void PlayerManager::ExecuterDeplacementSurTemple(int /*stationid*/, int playerid) {
  ShowActionPanelTo(playerid);
}

void PlayerManager::EffacerRepas() {
  GameManager::gm->ResetSavedRepas();
}

void PlayerManager::EnvoyerRepas(int /*stationid*/, const std::string& /*stationtype*/, int id,
                                 const std::string& cardname) {
  const Ref<PlayerClass> player = FindPlayerWithId(id);
  // Meals are saved whoever the player is; the panel and Quillon's power below are for his own
  // peer alone.
  for (const Ref<CardClass>& meal : CardsFor(player, cardname)) GameManager::gm->savedRepas.push_back(meal);
  ShowActionPanelTo(id);
  if (player && IsThisPeer(id) && player->Is(Traveller::Quillon)) CharacterClass::PouvoirCallMethod(player);
}

void PlayerManager::AfficherRepasRestant(int /*stationid*/, int id) {
  ShowActionPanelTo(id);
}

void PlayerManager::ValiderAchatEchoppe(int playerid, const std::string& cardname) {
  const Ref<PlayerClass> player = FindPlayerWithId(playerid);
  for (const Ref<CardClass>& card : CardsFor(player, cardname)) {
    // Stands before the neutral test, so a meal taken by the neutral traveller leaves savedRepas
    // too, though he pays nothing and collects nothing.
    MyExtensions::RemoveFirst(GameManager::gm->savedRepas, card);
    if (player->isNeutre) continue;
    // Vadrel pays one coin less for each inn card: with 7 coins and a card costing 3, he is left
    // with 7 - (3 - 1) = 5.
    const int discount = card->categorie == Category::Relais && player->Is(Traveller::Vadrel) ? 1 : 0;
    player->SetPiece(player->piece() - (card->cout - discount));
    AddCardToCollection(player, card);
  }
}

void PlayerManager::ValiderOffrandeTemple(int playerid, int offrande) {
  const Ref<PlayerClass> player = FindPlayerWithId(playerid);
  if (!player || !player->stationActuelle) return;
  // EffetTemple is given only the player, so the amount has to be on him before the call.
  player->currentOffrandeTemple = offrande;
  player->stationActuelle->EffetTemple(player);
}

void PlayerManager::MoveToPathJourneyClients() {
  // idJourney is read here, not passed in, so it must be set before this runs.
  CameraNewControlsScript::ccs->MoveToPathJourney(idJourney);
  PlateauManager::pm->SetStationsJourney();
}

void PlayerManager::EnvoyerOstranePouvoir(int playerid, const std::string& cardname) {
  const Ref<PlayerClass> player = FindPlayerWithId(playerid);
  for (const Ref<CardClass>& card : CardsFor(player, cardname)) ApplyEncounter(player, card);
}

void PlayerManager::EnvoyerRencontreTamberlo(int playerid, const std::string& cardname) {
  EnvoyerOstranePouvoir(playerid, cardname);
}

void PlayerManager::EnvoyerObjetShokunin(int playerid, const std::string& cardname) {
  const Ref<PlayerClass> player = FindPlayerWithId(playerid);
  for (const Ref<CardClass>& card : CardsFor(player, cardname)) AddCardToCollection(player, card);
}

void PlayerManager::ValiderRepasQuillon(int playerid, const std::string& cardname) {
  const Ref<PlayerClass> player = FindPlayerWithId(playerid);
  for (const Ref<CardClass>& card : CardsFor(player, cardname)) {
    AddCardToCollection(player, card);
    MyExtensions::RemoveFirst(GameManager::gm->savedRepas, card);
  }
}

void PlayerManager::EnvoyerItemOrlevant(int playerid, const std::string& cardname) {
  const Ref<PlayerClass> player = FindPlayerWithId(playerid);
  for (const Ref<CardClass>& card : CardsFor(player, cardname)) {
    // A flat coin for each card, whatever its cout: two cards cost 2.
    player->SetPiece(player->piece() - 1);
    AddCardToCollection(player, card);
  }
}

void PlayerManager::CleanStationAfterTurn() {
  // Goes by currentPlayer, which Name replaces: once the next mover is named, the animation would
  // play at his station.
  if (const Ref<PlayerClass> player = UIManager::uim->currentPlayer)
    player->stationActuelle->LaunchAnimPopStation();
}

void PlayerManager::RefreshWhoPlays() {
  UIManager::uim->SetSizeMedaillonPlayer();
  NameMover();
}
