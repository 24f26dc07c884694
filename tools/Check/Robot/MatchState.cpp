#include "Check/Robot/MatchState.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Check/Robot/Hand.h"
#include "Platform/Storage/TagStore.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_SaveState/SavedGame.h"

namespace {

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
  note("slot", std::ranges::find(beside, &player, &Ref<PlayerClass>::Pointer) - beside.begin());
  note("final rank", player.classementfinal);
}

}  // namespace

MatchState DescribeMatch() {
  const GameManager& gm = *GameManager::gm;
  const PlayerManager& manager = *PlayerManager::pmscript;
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
  for (const auto& [name, pile] : piles) state.push_back(fmt::format("{}: {}", name, IdsOf(*pile)));
  Players byId = manager.players;
  std::ranges::sort(byId, {}, [](const Ref<PlayerClass>& player) { return player->id; });
  for (const Ref<PlayerClass>& player : byId) DescribePlayer(*player, state);
  return state;
}

MatchState DescribeSavedMatch() {
  TagStore store;
  SavedGame::OfRunningMatch().Write(store);
  const std::string encoded = store.Encode();
  const nlohmann::json tags = nlohmann::json::parse(encoded.substr(encoded.find('\n') + 1));
  MatchState state;
  for (const auto& [tag, value] : tags.items()) {
    if (!value.is_array()) {
      state.push_back(fmt::format("{}: {}", tag, value.dump()));
      continue;
    }
    // A transform is a point, a rotation and a scale. The rotation is left out: a pawn that has just
    // stopped may still be turning to face the road when the save is made.
    std::vector<std::string> numbers;
    for (size_t i = 0; i < value.size(); ++i) {
      if (tag.ends_with("_transform") && i >= 3 && i < 7) continue;
      numbers.push_back(fmt::format("{:.3f}", value[i].get<float>()));
    }
    state.push_back(fmt::format("{}: {}", tag, fmt::join(numbers, " ")));
  }
  return state;
}

namespace {

// A pawn counts as arrived within a fifth of a unit of his slot and walks the rest on his own; a save made in
// those last steps may put him back anywhere in them.
bool AreAlike(const std::string& wanted, const std::string& found) {
  constexpr float kNearEnough = 0.25f;
  const size_t colon = wanted.find(": ");
  if (wanted == found) return true;
  if (colon == std::string::npos || !wanted.substr(0, colon).ends_with("_transform") ||
      found.compare(0, colon + 2, wanted, 0, colon + 2) != 0)
    return false;
  std::istringstream these(wanted.substr(colon + 2)), those(found.substr(colon + 2));
  float one = 0, other = 0;
  while (these >> one) {
    if (!(those >> other) || std::abs(one - other) > kNearEnough) return false;
  }
  return !(those >> other);
}

}  // namespace

void RequireSame(const MatchState& expected, const MatchState& actual, std::string_view when) {
  const auto [wanted, found] = std::ranges::mismatch(expected, actual, AreAlike);
  if (wanted == expected.end() && found == actual.end()) return;
  throw PlayFailure(fmt::format("{}: \"{}\" instead of \"{}\"", when, found == actual.end() ? "" : *found,
                                wanted == expected.end() ? "" : *wanted));
}
