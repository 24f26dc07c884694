/*
 * Works out temple and final ranks by counting, for each player, who stands ahead of him, without
 * sorting. The temple ranks count different higher offerings, while the final ranks count players.
 */
#include "Check/Robot/Ranks.h"

#include <algorithm>
#include <array>
#include <set>

#include "Scripts/_Game/PlayerManager.h"

Ranks RecountTempleRanks() {
  const Players& players = PlayerManager::pmscript->players;
  Ranks ranks;
  for (const Ref<PlayerClass>& player : players) {
    // A set holds equal offerings once, so offerings of 8, 5, 5 and 3 give ranks 1, 2, 2 and 3.
    std::set<int> better;
    for (const Ref<PlayerClass>& other : players) {
      if (other->offrandeTemple > player->offrandeTemple) better.insert(other->offrandeTemple);
    }
    ranks[player.Pointer()] = player->offrandeTemple > 0 ? int(better.size()) + 1 : 0;
  }
  return ranks;
}

// The rank is the index, with 0 for no rank: rank 2 pays 7, and anything outside the table pays
// nothing.
int TemplePointsOfRank(int rank) {
  constexpr std::array kPoints{0, 10, 7, 4, 2, 0};
  return rank >= 0 && rank < int(kPoints.size()) ? kPoints[size_t(rank)] : 0;
}

Ranks RecountFinalRanks() {
  const Players& players = PlayerManager::pmscript->players;
  const auto achievements = [](const PlayerClass& player) {
    return std::ranges::count(player.collection, CardClass::Categories::Accomplissements,
                              [](const Ref<CardClass>& card) { return card->categorie; });
  };
  // Earlier is better on a full tie, so the seat counts against.
  const auto standing = [&](size_t seat) {
    const PlayerClass& player = *players[seat];
    return std::tuple(player.pointDeVictoire(), achievements(player), -std::ptrdiff_t(seat));
  };
  Ranks ranks;
  for (size_t seat = 0; seat < players.size(); ++seat) {
    if (players[seat]->isNeutre) {
      ranks[players[seat].Pointer()] = 0;
      continue;
    }
    int ahead = 0;
    for (size_t other = 0; other < players.size(); ++other) {
      ahead += !players[other]->isNeutre && standing(other) > standing(seat);
    }
    ranks[players[seat].Pointer()] = ahead + 1;
  }
  return ranks;
}
