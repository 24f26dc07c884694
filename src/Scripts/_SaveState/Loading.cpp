/*
 * Applies the game held in opened_ to the live match: first the facts of the board, then the
 * players, then the card piles. OpenSave must have succeeded before, and the pawns must exist,
 * since LoadPlayersInfos fills those it finds and creates none. Collections are looked up in the
 * whole catalogue, but a pile is rebuilt from the cards it holds at that moment.
 */
#include <algorithm>

#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_SaveState/SaveManager.h"
#include "Scripts/_SaveState/SavedFields.h"
#include "Scripts/_SaveState/SavedGame.h"

namespace {

// Null when no card has the id.
Ref<CardClass> CardWithId(const Cards& cards, int id) {
  const auto found = std::ranges::find(cards, id, &CardClass::id);
  return found == cards.end() ? nullptr : *found;
}

// Keeps the order of the ids and drops those without a candidate: ids 7, 3, 9 with candidates 3
// and 7 give the deck 7, 3.
Cards LoadDeck(const std::vector<int>& ids, const Cards& candidates) {
  Cards deck;
  for (const int id : ids) {
    if (const Ref<CardClass> card = CardWithId(candidates, id)) deck.push_back(card);
  }
  return deck;
}

// The cards come back in the order of the catalogue.
void LoadCollection(const Ref<PlayerClass>& player, const std::vector<SavedGame::Card>& saved) {
  const Cards& catalogue = GameManager::gm->allcards;
  player->collection.clear();
  for (const Ref<CardClass>& card : catalogue) {
    for (const SavedGame::Card& held : saved) {
      if (held.id != card->id || held.category != card->categorie) continue;
      // Copies are repeated references to one shared card object, so what is set on the card below
      // holds for all of them.
      player->collection.insert(player->collection.end(), size_t(held.copies), card);
      card->shokuninItem = CardWithId(catalogue, held.shokuninItem);
      if (card->categorie == CardClass::Categories::Echoppe)
        PlayerManager::SetSouvenirValeurSet(player, card);
    }
  }
}

void LoadTraveller(const Ref<PlayerClass>& player, const SavedGame::Player& saved) {
  GameManager& game = *GameManager::gm;
  const auto listed = std::ranges::find(game.allvoyageurs, saved.traveller, &CharacterClass::nom);
  player->isNeutre = saved.isNeutre;
  // A traveller who is not in allvoyageurs falls back to the neutral one. Whoever is chosen is
  // then taken out of the pool of voyageurs.
  player->personnage = listed == game.allvoyageurs.end() ? game.voyageurneutre : *listed;
  player->couleur = saved.isNeutre ? kBlack : saved.couleur;
  MyExtensions::RemoveFirst(game.voyageurs, player->personnage);
  UIManager::uim->SetMeshCharacter(player);
}

void LoadComputer(IAScript& script, const SavedGame::Computer& saved) {
  script.voyageur = saved.voyageur;
  script.primaryProfil = saved.primaryProfil;
  script.secondaryProfil = saved.secondaryProfil;
  script.economyProfil = saved.economyProfil;
  for (size_t i = 0; i < kComputerIndices.size(); ++i)
    script.*kComputerIndices[i].field = saved.indices.at(i);
}

void LoadPosition(PlayerClass& player, const SavedGame::Position& saved) {
  player.idStationOccupied = saved.idStationOccupied;
  player.isLastArrived = saved.isLastArrived;
  // When no station has the saved id, the pawn keeps the station it already has.
  if (const Ref<StationClass> station = PlateauManager::pm->FindStationByID(saved.stationId))
    player.stationActuelle = station;
  player.Object().SetPosition(saved.point);
  player.Object().SetRotation(saved.rotation);
  player.Object().SetLocalScale(saved.scale);
}

void LoadPlayer(const Ref<PlayerClass>& player, const SavedGame::Player& saved) {
  player->id = saved.id;
  player->isIA = saved.computer.has_value();
  player->SetPiece(saved.pieces);
  player->ordreRelais = saved.ordreRelais;
  for (size_t i = 0; i < kPlayerNumbers.size(); ++i) (*player).*kPlayerNumbers[i].field = saved.numbers.at(i);
  for (size_t i = 0; i < kPlayerFlags.size(); ++i) (*player).*kPlayerFlags[i].field = saved.flags.at(i);
  LoadCollection(player, saved.collection);
  // The pawn must have been created with an iaScript, as it is dereferenced without a test.
  if (saved.computer) LoadComputer(*player->iaScript, *saved.computer);
  LoadPosition(*player, saved.position);
  LoadTraveller(player, saved);
}

}  // namespace

void SaveManager::LoadGame() {
  // RebuildMatch has already made this call before creating the pawns. It consists of plain
  // assignments, so repeating it changes nothing.
  LoadBoardInfos();
  LoadPlayersInfos();
  LoadCardPioche();
}

void SaveManager::LoadBoardInfos() {
  PlayerManager& manager = *PlayerManager::pmscript;
  manager.howManyPlayers = int(opened_->players.size());
  manager.howManyIAPlayers = opened_->ComputerCount();
  manager.anyNeutrePlayer = std::ranges::any_of(opened_->players, &SavedGame::Player::isNeutre);
  manager.idJourney = opened_->day;
  GameManager::gm->isUlvoToTokyo = opened_->reversed;
}

void SaveManager::LoadPlayersInfos() {
  Players& players = PlayerManager::pmscript->players;
  // Pawns and saved players are paired by position here, while the lookup below goes by id, which
  // LoadPlayer has just set: id 3 is entry 2.
  for (size_t i = 0; i < players.size(); ++i) LoadPlayer(players[i], opened_->players.at(i));

  const auto saved = [this](const Ref<PlayerClass>& player) -> auto& {
    return opened_->players.at(size_t(player->id - 1));
  };
  // Sorted by arrival for the next loop alone, so that each station's occupants are added in the
  // order in which they came. The second sort puts the players back into the order of their seats.
  std::ranges::sort(players, {},
                    [&](const Ref<PlayerClass>& player) { return saved(player).position.arrival; });
  for (const Ref<PlayerClass>& player : players) player->stationActuelle->occupants.push_back(player);
  std::ranges::sort(players, {}, [&](const Ref<PlayerClass>& player) { return saved(player).seat; });
}

void SaveManager::LoadCardPioche() {
  GameManager& game = *GameManager::gm;
  // The meals laid out at the inn are taken from the pile as it is before its own rebuilding.
  game.savedRepas.insert(game.savedRepas.end(), game.repas.begin(), game.repas.end());
  for (size_t i = 0; i < kSavedPiles.size(); ++i) {
    Cards& pile = game.*kSavedPiles[i].pile;
    // A pile that the file lacks stays as it is, whereas one saved with no cards becomes empty.
    if (opened_->piles.at(i)) pile = LoadDeck(*opened_->piles[i], pile);
  }
}
