/*
 * Converts a game into a flat store of tags and back, with the checks on the way in. A player's
 * tags start with PlayerID and his number, cards are named by id and category, and the plain
 * fields follow the tables of SavedFields. Reading takes the day and direction first, because the
 * players' positions are checked against them, and the piles last. A failed check throws BadTag,
 * which SavedGame::Read turns into nullopt, so that its caller gets a whole game or none.
 */
#include "Scripts/_SaveState/SavedGame.h"

#include <fmt/format.h>

#include <charconv>
#include <set>

#include "Platform/Core/Log.h"
#include "Platform/Storage/TagStore.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_SaveState/SavedFields.h"

namespace {

using Player = SavedGame::Player;
using Traveller = CharacterClass::CharacterName;

constexpr int kLargestCount = 9999;  // of anything: coins, points, cards
// Also bounds how often LoadCollection repeats a card in the collection.
constexpr int kMostCopies = 8;

// The tag goes into the exception, and from there into the log line of SavedGame::Read.
void Require(bool sound, const std::string& tag) {
  if (!sound) throw BadTag(tag);
}

std::string PrefixOf(int id) {
  return fmt::format("PlayerID{}", id);
}

// Card 12 of the category Echoppe held by player 1 becomes "PlayerID1_card12_categorieEchoppe",
// the form that ParseCard takes apart again.
std::string TagOf(const std::string& prefix, const SavedGame::Card& card) {
  return fmt::format("{}_card{}_categorie{}", prefix, card.id, NameOf(card.category));
}

void WriteCard(TagStore& store, const std::string& prefix, const SavedGame::Card& card) {
  const std::string tag = TagOf(prefix, card);
  store.Save(tag, fmt::format("id_{}_categorie_{}", card.id, NameOf(card.category)));
  // Left out for a single copy. ReadCollection then keeps the default count of the card, which
  // therefore has to be 1.
  if (card.copies > 1) store.Save(tag + "_copies", card.copies);
  if (card.shokuninItem >= 0) store.Save(tag + "_shokuninItem", card.shokuninItem);
}

void WriteComputer(TagStore& store, const std::string& prefix, const SavedGame::Computer& computer) {
  store.Save(prefix + "_voyageur", NameOf(computer.voyageur));
  store.Save(prefix + "_primaryProfil", NameOf(computer.primaryProfil));
  store.Save(prefix + "_secondaryProfil", NameOf(computer.secondaryProfil));
  store.Save(prefix + "_economyProfil", NameOf(computer.economyProfil));
  for (size_t i = 0; i < kComputerIndices.size(); ++i)
    store.Save(prefix + kComputerIndices[i].tag, computer.indices.at(i));
}

void WritePosition(TagStore& store, const std::string& prefix, const SavedGame::Position& at) {
  store.Save(prefix + "_idStationOccupied", at.idStationOccupied);
  store.Save(prefix + "_stationActuelleId", at.stationId);
  store.Save(prefix + "_isLastArrived", at.isLastArrived);
  // Ten numbers in a fixed order: the point, the rotation with w first, the scale. ReadPosition
  // unpacks them by index, so both must change together.
  store.Save(prefix + "_transform",
             std::vector{at.point.x, at.point.y, at.point.z, at.rotation.w, at.rotation.x, at.rotation.y,
                         at.rotation.z, at.scale.x, at.scale.y, at.scale.z});
  store.Save(prefix + "_arrival", at.arrival);
}

void WritePlayer(TagStore& store, const Player& player) {
  const std::string prefix = PrefixOf(player.id);
  store.Save(prefix + "_id", player.id);
  store.Save(prefix + "_seat", player.seat);
  store.Save(prefix + "_personnageNom", NameOf(player.traveller));
  store.Save(prefix + "_couleur",
             std::vector{player.couleur.r, player.couleur.g, player.couleur.b, player.couleur.a});
  store.Save(prefix + "_pieces", player.pieces);
  store.Save(prefix + "_ordreRelais", player.ordreRelais);
  for (size_t i = 0; i < kPlayerNumbers.size(); ++i)
    store.Save(prefix + kPlayerNumbers[i].tag, player.numbers.at(i));
  for (size_t i = 0; i < kPlayerFlags.size(); ++i)
    store.Save(prefix + kPlayerFlags[i].tag, player.flags.at(i));
  for (const SavedGame::Card& card : player.collection) WriteCard(store, prefix, card);
  store.Save(prefix + "_isNeutre", player.isNeutre);
  // Tells the reader whether the computer's tags follow; they are written for computer players
  // alone.
  store.Save(prefix + "_isIA", player.computer.has_value());
  if (player.computer) WriteComputer(store, prefix, *player.computer);
  WritePosition(store, prefix, player.position);
}

void WritePile(TagStore& store, const SavedPile& pile, const std::vector<int>& ids) {
  store.Save(pile.countTag, int(ids.size()));
  for (size_t i = 0; i < ids.size(); ++i) store.Save(pile.indexTag + std::to_string(i), ids[i]);
}

// A name that is no value of the enum counts as a bad tag, so a result is a value that ParseEnum
// knows.
template <class Enum>
Enum ReadEnum(const TagStore& store, const std::string& tag) {
  const std::optional<Enum> value = ParseEnum<Enum>(store.Load<std::string>(tag));
  Require(value.has_value(), tag);
  return *value;
}

// The condition is (required or present). An optional count may be missing, which gives 0, but one
// that is present must still lie between 0 and 9999.
int ReadCount(const TagStore& store, const std::string& tag, bool required = true) {
  return required || store.Exists(tag) ? store.LoadBetween(tag, 0, kLargestCount) : 0;
}

// From the end of a tag such as "12_categorieEchoppe"; none for a tag that says more about a card.
std::optional<SavedGame::Card> ParseCard(std::string_view text) {
  constexpr std::string_view kMiddle = "_categorie";
  int id = 0;
  // Steps over the digits: "12_categorieEchoppe" gives the id 12 and leaves "_categorieEchoppe".
  text.remove_prefix(size_t(std::from_chars(text.data(), text.data() + text.size(), id).ptr - text.data()));
  // For "12_categorieEchoppe_copies" the rest is "Echoppe_copies", which names no category, so the
  // tag is not taken for a card.
  const auto category = text.starts_with(kMiddle)
                            ? ParseEnum<CardClass::Categories>(text.substr(kMiddle.size()))
                            : std::nullopt;
  return category ? std::optional(SavedGame::Card{id, *category}) : std::nullopt;
}

std::vector<SavedGame::Card> ReadCollection(const TagStore& store, const std::string& prefix) {
  std::vector<SavedGame::Card> collection;
  const std::string start = prefix + "_card";
  for (const std::string& tag : store.TagsStartingWith(start)) {
    std::optional<SavedGame::Card> card = ParseCard(std::string_view(tag).substr(start.size()));
    // The _copies and _shokuninItem tags share the prefix and turn up in this loop too; they are
    // read together with their card below.
    if (!card) continue;
    if (store.Exists(tag + "_copies")) card->copies = store.LoadBetween(tag + "_copies", 1, kMostCopies);
    card->shokuninItem = store.LoadOr(tag + "_shokuninItem", -1);
    collection.push_back(*card);
  }
  return collection;
}

SavedGame::Computer ReadComputer(const TagStore& store, const std::string& prefix) {
  // The values fill the struct by position, so their order must match the declaration of Computer.
  SavedGame::Computer computer{ReadEnum<IAScript::Voyageur>(store, prefix + "_voyageur"),
                               ReadEnum<IAScript::IAProfil>(store, prefix + "_primaryProfil"),
                               ReadEnum<IAScript::IAProfil>(store, prefix + "_secondaryProfil"),
                               ReadEnum<IAScript::IAEconomie>(store, prefix + "_economyProfil")};
  for (size_t i = 0; i < kComputerIndices.size(); ++i)
    computer.indices.at(i) = store.Load<int>(prefix + kComputerIndices[i].tag);
  return computer;
}

// The id of the inn where `day` ends; the start is the end of day 0.
int InnId(const SavedGame& game, int day) {
  // On the way back the road is mirrored: the inns are taken from the far end and subtracted from
  // the last station. If the inns were 0, 10, 30 and 50 over three days, day 1 would end at 50 -
  // 30 = 20. The index runs from 0 to kLastDay, so kInns needs one entry more than there are days.
  return game.reversed ? PlateauManager::kLastStation - PlateauManager::kInns[PlayerManager::kLastDay - day]
                       : PlateauManager::kInns[day];
}

SavedGame::Position ReadPosition(const TagStore& store, const std::string& prefix, const SavedGame& game) {
  // A pawn has to be somewhere from the inn it left this morning to the one where it will sleep,
  // both included. The day is at least 1, so day - 1 is a valid index.
  const int morning = InnId(game, game.day - 1);
  const int evening = InnId(game, game.day);
  const std::vector<float>& t = store.LoadFloats(prefix + "_transform", 10);
  return {store.LoadBetween(prefix + "_idStationOccupied", morning, evening),
          store.LoadBetween(prefix + "_stationActuelleId", morning, evening),
          store.Load<bool>(prefix + "_isLastArrived"),
          {t[0], t[1], t[2]},
          Quat(t[3], t[4], t[5], t[6]),
          {t[7], t[8], t[9]},
          ReadCount(store, prefix + "_arrival", false)};
}

Player ReadPlayer(const TagStore& store, int id, const SavedGame& game) {
  const std::string prefix = PrefixOf(id);
  const std::vector<float>& color = store.LoadFloats(prefix + "_couleur", 4);
  // The bounds id and id admit one value, so the record of player 2 must call itself 2;
  // LoadPlayersInfos relies on this when it uses id - 1 as an index. Without a seat tag, the seats
  // follow the ids.
  Player player{.id = store.LoadBetween(prefix + "_id", id, id),
                .seat = store.LoadOr(prefix + "_seat", id - 1),
                .traveller = ReadEnum<Traveller>(store, prefix + "_personnageNom"),
                .couleur = {color[0], color[1], color[2], color[3]},
                .pieces = ReadCount(store, prefix + "_pieces"),
                .ordreRelais = store.LoadBetween(prefix + "_ordreRelais", 1, PlayerManager::kMaxTravellers),
                .collection = ReadCollection(store, prefix),
                .isNeutre = store.Load<bool>(prefix + "_isNeutre"),
                .position = ReadPosition(store, prefix, game)};
  for (size_t i = 0; i < kPlayerNumbers.size(); ++i) {
    player.numbers.at(i) = ReadCount(store, prefix + kPlayerNumbers[i].tag, kPlayerNumbers[i].required);
  }
  for (size_t i = 0; i < kPlayerFlags.size(); ++i) {
    const std::string tag = prefix + kPlayerFlags[i].tag;
    player.flags.at(i) = kPlayerFlags[i].required ? store.Load<bool>(tag) : store.LoadOr(tag, false);
  }
  if (store.Load<bool>(prefix + "_isIA")) player.computer = ReadComputer(store, prefix);
  // The flag and the Neutre traveller must go together, and a neutral player cannot be a computer
  // player as well.
  Require(player.isNeutre == (player.traveller == Traveller::Neutre) && !(player.isNeutre && player.computer),
          prefix + "_isNeutre");
  return player;
}

// Nullopt means that the file has no such pile, and an empty vector that the pile had run out.
// LoadCardPioche treats the two differently.
std::optional<std::vector<int>> ReadPile(const TagStore& store, const SavedPile& pile) {
  if (!pile.required && !store.Exists(pile.countTag)) return std::nullopt;
  std::vector<int> ids(size_t(ReadCount(store, pile.countTag)));
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = store.Load<int>(pile.indexTag + std::to_string(i));
  // An id may occur once in a pile: 4, 7, 4 makes a set of two for three ids and is refused.
  Require(std::set(ids.begin(), ids.end()).size() == ids.size(), pile.countTag);
  return ids;
}

void CheckPlayers(const SavedGame& game) {
  const bool withNeutral = std::ranges::any_of(game.players, &Player::isNeutre);
  // A neutral traveller is accepted only as the third beside two humans.
  Require(!withNeutral || (game.HumanCount() == 2 && game.players.size() == 3), "players_number");
  const auto isAtEveningInn = [&](const Player& player) {
    return player.position.stationId == InnId(game, game.day);
  };
  // At least one traveller must still be away from the evening's inn; a game in which all have
  // reached it is refused.
  Require(!std::ranges::all_of(game.players, isAtEveningInn), "journey_id");
}

SavedGame ReadGame(const TagStore& store) {
  Require(store.Exists("saveGameExists"), "saveGameExists");
  // Day and direction must be set before the players are read, since ReadPosition takes both from
  // this unfinished game.
  SavedGame game{.day = store.LoadBetween("journey_id", 1, PlayerManager::kLastDay),
                 .reversed = store.LoadOr("isReturnTrip", false),
                 .expansion = store.LoadOr("PlayWithWendlecott", false)};
  const int count =
      store.LoadBetween("players_number", PlayerManager::kMinTravellers, PlayerManager::kMaxTravellers);
  for (int id = 1; id <= count; ++id) game.players.push_back(ReadPlayer(store, id, game));
  // Comes after the loop, because ComputerCount counts the players read so far.
  Require(store.Load<int>("playersIA_number") == game.ComputerCount(), "playersIA_number");
  CheckPlayers(game);
  for (size_t i = 0; i < kSavedPiles.size(); ++i) game.piles.at(i) = ReadPile(store, kSavedPiles[i]);
  return game;
}

}  // namespace

std::optional<SavedGame> SavedGame::Read(const TagStore& store) {
  try {
    return ReadGame(store);
  } catch (const BadTag& fault) {
    // Only BadTag is caught here; another exception would pass on to the caller.
    Log::Debug("The saved game has a {}.", fault.what());
    return std::nullopt;
  }
}

void SavedGame::Write(TagStore& store) const {
  // ReadGame asks only whether this tag is there, not what it says.
  store.Save("saveGameExists", std::string("true"));
  for (const Player& player : players) WritePlayer(store, player);
  for (size_t i = 0; i < kSavedPiles.size(); ++i) {
    // A pile without a value leaves no tags, so an optional one comes back as nullopt.
    if (piles.at(i)) WritePile(store, kSavedPiles[i], *piles[i]);
  }
  store.Save("players_number", int(players.size()));
  store.Save("playersIA_number", ComputerCount());
  store.Save("journey_id", day);
  store.Save("isReturnTrip", reversed);
  store.Save("PlayWithWendlecott", expansion);
}

int SavedGame::ComputerCount() const {
  return int(
      std::ranges::count_if(players, [](const Player& player) { return player.computer.has_value(); }));
}

// A neutral traveller is in neither count, so the two can add up to less than the number of
// players: two humans and a neutral give 2 and 0.
int SavedGame::HumanCount() const {
  return int(std::ranges::count_if(
      players, [](const Player& player) { return !player.computer && !player.isNeutre; }));
}
