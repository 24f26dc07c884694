/*
 * Copies the running match into a SavedGame and puts it in the save file. OfRunningMatch reads the
 * game and player singletons for the day, the direction, a record of each player and the ids in
 * each saved pile. SaveGame writes that copy to a TagStore and reads it back as a test, and the
 * file is replaced only if the reading succeeds. Pawns caught in mid-walk are recorded as standing
 * at one end of their way.
 */
#include <algorithm>

#include "Platform/Storage/Files.h"
#include "Platform/Storage/TagStore.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_SaveState/SaveManager.h"
#include "Scripts/_SaveState/SavedFields.h"
#include "Scripts/_SaveState/SavedGame.h"

namespace {

int IndexIn(const Players& list, const Ref<PlayerClass>& player) {
  // A player who is not in the list gets the list's size, one past the last place, and not -1.
  return int(std::ranges::find(list, player) - list.begin());
}

// Whether the station is full once `returning` more pawns stand on it.
bool FillsUp(const StationClass& station, int returning) {
  // A station with one or two places needs that many pawns, and a larger one needs as many as
  // there are players: five places in a match of four are full at four.
  const int needed =
      station.emplacements <= 2 ? station.emplacements : PlayerManager::pmscript->howManyPlayers;
  return station.emplacements == 1 || int(station.occupants.size()) + returning == needed;
}

// A walking computer player is put back where he set off, and anyone else where he is going.
SavedGame::Position PositionOf(const Ref<PlayerClass>& player) {
  const bool goesBack = player->isMoving && player->isIA;
  const int id = goesBack ? player->idPreviousStationOccupied : player->idStationOccupied;
  const StationClass& station =
      *(player->isIA ? PlateauManager::pm->FindStationByID(id) : player->stationActuelle);
  // The spot must agree with the station chosen above: targetFromMove belongs to the previous
  // station and targetToMove to the one ahead.
  const SceneObject& spot = !player->isMoving ? player->Object()
                            : goesBack        ? *player->targetFromMove
                                              : *player->targetToMove;
  // For a walker the last-arrived flag is worked out afresh. A computer player sent back counts as
  // one more pawn at his old station, while for anyone else the occupants are counted as they
  // stand.
  return {id,
          station.id,
          player->isMoving ? FillsUp(station, goesBack) : player->isLastArrived,
          spot.Position(),
          spot.Rotation(),
          player->Object().LocalScale(),
          IndexIn(station.occupants, player)};
}

std::vector<SavedGame::Card> CollectionOf(const PlayerClass& player) {
  std::vector<SavedGame::Card> cards;
  for (const Ref<CardClass>& card : player.collection) {
    // Entries are not merged: a card held twice gives two entries, each with copies 2.
    const int copies = int(std::ranges::count(player.collection, card));
    cards.push_back({card->id, card->categorie, copies, card->shokuninItem ? card->shokuninItem->id : -1});
  }
  return cards;
}

SavedGame::Computer ComputerOf(const IAScript& script) {
  SavedGame::Computer computer{script.voyageur, script.primaryProfil, script.secondaryProfil,
                               script.economyProfil};
  for (size_t i = 0; i < kComputerIndices.size(); ++i)
    computer.indices.at(i) = script.*kComputerIndices[i].field;
  return computer;
}

SavedGame::Player RecordOf(const Ref<PlayerClass>& player) {
  const PlayerManager& manager = *PlayerManager::pmscript;
  // An ordreRelais below 1 is replaced by the reverse of ordre: with four players, ordre 1 gives 4
  // and ordre 4 gives 1.
  SavedGame::Player saved{.id = player->id,
                          .seat = IndexIn(manager.players, player),
                          .traveller = player->personnage->nom,
                          .couleur = player->couleur,
                          .pieces = player->piece(),
                          .ordreRelais = player->ordreRelais < 1 ? manager.howManyPlayers - player->ordre + 1
                                                                 : player->ordreRelais,
                          .collection = CollectionOf(*player),
                          .isNeutre = player->isNeutre,
                          .position = PositionOf(player)};
  // The tables of fields fix which slot holds which value, and at() throws if a table is longer
  // than its array.
  for (size_t i = 0; i < kPlayerNumbers.size(); ++i) saved.numbers.at(i) = (*player).*kPlayerNumbers[i].field;
  for (size_t i = 0; i < kPlayerFlags.size(); ++i) saved.flags.at(i) = (*player).*kPlayerFlags[i].field;
  if (player->isIA) saved.computer = ComputerOf(*player->iaScript);
  return saved;
}

}  // namespace

SavedGame SavedGame::OfRunningMatch() {
  const GameManager& game = *GameManager::gm;
  const PlayerManager& manager = *PlayerManager::pmscript;
  SavedGame saved{
      .day = manager.idJourney, .reversed = game.isUlvoToTokyo, .expansion = GameManager::HasExpansion()};
  for (const Ref<PlayerClass>& player : manager.players) saved.players.push_back(RecordOf(player));
  for (size_t i = 0; i < kSavedPiles.size(); ++i) saved.piles.at(i) = IdsOf(game.*kSavedPiles[i].pile);
  return saved;
}

bool SaveManager::SaveGame() {
  // This test comes before the copy is made, because RecordOf reads the personnage of every
  // player.
  if (GameManager::gm->onlineGame || !PlayerManager::pmscript->AllPlayersHaveCharacter()) return false;
  TagStore store;
  SavedGame::OfRunningMatch().Write(store);
  // A good save is never replaced by one that could not be resumed.
  return SavedGame::Read(store) && Files::Replace(File(), store.Encode());
}
