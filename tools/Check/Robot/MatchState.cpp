/*
 * Writes the running match out as labelled lines of text, so that two moments of it can be
 * compared line by line. DescribeMatch gives the piles and the main facts of each player, and
 * DescribeWholeMatch appends the rest to that same list. Both go through the players by id, so
 * matching lines stand at matching places whatever the order of the manager's list. RequireSame
 * then walks two such lists in step and allows a small difference only in positions. The
 * describing functions read the global managers, which must exist by then.
 */
#include "Check/Robot/MatchState.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Check/Robot/Hand.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_SaveState/SavedFields.h"

namespace {

// The player must already have a traveller and a station, as both are dereferenced here.
void DescribePlayer(const PlayerClass& player, MatchState& state) {
  const auto note = [&](std::string_view what, const auto& value) {
    state.push_back(fmt::format("player {} {}: {}", player.id, what, value));
  };
  note("traveller", NameOf(player.personnage->nom));
  note("computer", player.isIA);
  note("coins", player.piece());
  note("points", player.pointDeVictoire());
  note("offerings", player.offrandeTemple);
  note("panoramas",
       std::array{player.niveauPanoramaRiziere, player.niveauPanoramaMontagne, player.niveauPanoramaMer});
  std::vector<int> cards = IdsOf(player.collection);
  std::ranges::sort(cards);  // a saved game does not keep the order of gain
  note("cards", cards);
  note("station", player.idStationOccupied);
  const Players& beside = player.stationActuelle->occupants;
  // The index among the station's occupants, from 0. A player missing from a list of three gets 3,
  // which no real occupant has, so the difference shows up in the comparison.
  note("slot", std::ranges::find(beside, &player, &Ref<PlayerClass>::Pointer) - beside.begin());
  note("final rank", player.classementfinal);
}

}  // namespace

MatchState DescribeMatch() {
  const GameManager& gm = *GameManager::gm;
  const PlayerManager& manager = *PlayerManager::pmscript;
  // The mover is 0 while nobody is choosing; Mover() is asked only while someone is.
  MatchState state{fmt::format("day {}, reversed {}, expansion {}", manager.idJourney, gm.isUlvoToTokyo,
                               GameManager::HasExpansion()),
                   fmt::format("mover: {}", manager.turn.IsChoosing() ? manager.turn.Mover()->id : 0)};
  const std::pair<const char*, const Cards*> piles[] = {{"meals", &gm.repas},
                                                        {"table", &gm.savedRepas},
                                                        {"souvenirs", &gm.souvenirs},
                                                        {"encounters", &gm.rencontres},
                                                        {"hot springs", &gm.sourceschaudes},
                                                        {"achievements", &gm.accomplissements},
                                                        {"calligraphies", &gm.calligraphies},
                                                        {"legendary souvenirs", &gm.souvenirslegendaires},
                                                        {"amulets", &gm.amulets}};
  // Unlike a player's cards, the piles are not sorted here, so the same cards in another order
  // count as a difference.
  for (const auto& [name, pile] : piles) state.push_back(fmt::format("{}: {}", name, IdsOf(*pile)));
  // A copy is sorted, since the order of the manager's own list must stay as it is:
  // DescribeWholeMatch reports it as the seat.
  Players byId = manager.players;
  std::ranges::sort(byId, {}, [](const Ref<PlayerClass>& player) { return player->id; });
  for (const Ref<PlayerClass>& player : byId) DescribePlayer(*player, state);
  return state;
}

namespace {

// Three decimals hide tiny differences, but not across a rounding edge: 0.1231 and 0.1234 both
// give 0.123, while 0.1236 gives 0.124.
std::string Rounded(std::initializer_list<float> numbers) {
  std::vector<std::string> shown;
  for (float number : numbers) shown.push_back(fmt::format("{:.3f}", number));
  return fmt::format("{}", fmt::join(shown, " "));
}

// Dereferences iaScript, so it is called only for a player with isIA set.
void DescribeComputer(const PlayerClass& player, MatchState& state) {
  const IAScript& computer = *player.iaScript;
  const auto note = [&](std::string_view what, const auto& value) {
    state.push_back(fmt::format("player {} {}: {}", player.id, what, value));
  };
  note("computer's traveller", NameOf(computer.voyageur));
  note("first profile", NameOf(computer.primaryProfil));
  note("second profile", NameOf(computer.secondaryProfil));
  note("economy", NameOf(computer.economyProfil));
  for (const auto& index : kComputerIndices) note(index.tag, computer.*index.field);
}

// What the rules and the screen read of him beyond DescribePlayer.
void DescribeRest(const PlayerClass& player, int seat, MatchState& state) {
  const auto note = [&](std::string_view what, const auto& value) {
    state.push_back(fmt::format("player {} {}: {}", player.id, what, value));
  };
  note("seat", seat);
  note("colour", Rounded({player.couleur.r, player.couleur.g, player.couleur.b, player.couleur.a}));
  note("neutral", player.isNeutre);
  // One who has reached no inn yet comes back with the order at the inn that his turn order gives.
  const int howMany = PlayerManager::pmscript->howManyPlayers;
  // With 5 players, one whose turn order is 2 and who has no inn order yet is noted as 5 - 2 + 1 =
  // 4, so a live match and a resumed one give the same line.
  note("order at the inn", player.ordreRelais < 1 ? howMany - player.ordre + 1 : player.ordreRelais);
  // These tables pair a tag with a pointer to a member, so a field added to one of them gets its
  // line here without further change. The same goes for kComputerIndices.
  for (const auto& number : kPlayerNumbers) note(number.tag, player.*number.field);
  for (const auto& flag : kPlayerFlags) note(flag.tag, player.*flag.field);
  std::vector<std::pair<int, int>> gifts;  // a craftsman and the souvenir he gave
  for (const Ref<CardClass>& card : player.collection) {
    if (card->shokuninItem) gifts.emplace_back(card->id, card->shokuninItem->id);
  }
  // The gifts are gathered in the order of the collection, which a saved game does not keep, so
  // they are sorted by craftsman before they are compared.
  std::ranges::sort(gifts);
  note("craftsmen's gifts", gifts);
  note("filled his station", player.isLastArrived);
  // A walker comes back where the rules put him: a computer where he set off, anyone else at his goal.
  const Ref<SceneObject> spot = !player.isMoving ? player.Object()
                                : player.isIA    ? player.targetFromMove
                                                 : player.targetToMove;
  const Vec3 at = spot->Position();
  note("position", Rounded({at.x, at.y, at.z}));
  if (player.isIA) DescribeComputer(player, state);
}

}  // namespace

MatchState DescribeWholeMatch() {
  const GameManager& gm = *GameManager::gm;
  const PlayerManager& manager = *PlayerManager::pmscript;
  MatchState state = DescribeMatch();
  for (const auto& [name, pile] : {std::pair{"bath houses", &gm.bathouses}, {"cherry trees", &gm.cerisier}})
    state.push_back(fmt::format("{}: {}", name, IdsOf(*pile)));
  Players byId = manager.players;
  std::ranges::sort(byId, {}, [](const Ref<PlayerClass>& player) { return player->id; });
  for (const Ref<PlayerClass>& player : byId) {
    // The seat is looked up in the manager's own list, because the sorted copy no longer shows it.
    DescribeRest(*player, int(std::ranges::find(manager.players, player) - manager.players.begin()), state);
  }
  return state;
}

namespace {

// A pawn counts as arrived within a fifth of a unit of his slot and walks the rest on his own; a save made in
// those last steps may put him back anywhere in them.
bool AreAlike(const std::string& wanted, const std::string& found) {
  // Wider than the fifth of a unit in which a pawn counts as arrived, which leaves room for the
  // rounding of both texts. It holds for each axis by itself: 1.000 against 1.200 passes, 1.000
  // against 1.300 does not.
  constexpr float kNearEnough = 0.25f;
  const size_t colon = wanted.find(": ");
  if (wanted == found) return true;
  // Only a label that ends in "position" gets the tolerance, and the label must be the same on
  // both sides, so one player's position cannot stand in for another's.
  if (colon == std::string::npos || !wanted.substr(0, colon).ends_with("position") ||
      found.compare(0, colon + 2, wanted, 0, colon + 2) != 0)
    return false;
  std::istringstream these(wanted.substr(colon + 2)), those(found.substr(colon + 2));
  float one = 0, other = 0;
  while (these >> one) {
    if (!(those >> other) || std::abs(one - other) > kNearEnough) return false;
  }
  // Numbers left over in the second text make the lines differ, just as missing ones do in the
  // loop.
  return !(those >> other);
}

}  // namespace

void RequireSame(const MatchState& expected, const MatchState& actual, std::string_view when) {
  // The walk stops at the first unlike pair or at the end of the shorter list, so the two are the
  // same only if both ends were reached. When one list is shorter, the message quotes an empty
  // text for its side.
  const auto [wanted, found] = std::ranges::mismatch(expected, actual, AreAlike);
  if (wanted == expected.end() && found == actual.end()) return;
  throw PlayFailure(fmt::format("{}: \"{}\" instead of \"{}\"", when, found == actual.end() ? "" : *found,
                                wanted == expected.end() ? "" : *wanted));
}
