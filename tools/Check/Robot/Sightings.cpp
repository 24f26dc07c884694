/*
 * Compares the running match with the snapshot kept from the previous look. Look notices a change
 * of match, has Compare measure each player who has a traveller against his entry in seen_, and
 * shifts the meal piles by one frame. Each call replaces the snapshot, so a second look in the
 * same frame would hide that frame's changes.
 */
#include "Check/Robot/Sightings.h"

#include <algorithm>

#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

bool ComesBackUnspent(const CardClass& card) {
  return card.amulet != CardClass::Amulet::Default && !UIManager::uim->sceneAmulet->IsActiveInTree();
}

Cards Missing(const Cards& before, const Cards& now) {
  // Each match uses up one entry of the copy, so duplicates count: {A} before and {A, A} now gives
  // one A.
  Cards missing, unmatched = before;
  for (const Ref<CardClass>& card : now) {
    const auto found = std::ranges::find(unmatched, card);
    if (found == unmatched.end()) {
      missing.push_back(card);
    } else {
      unmatched.erase(found);
    }
  }
  return missing;
}

bool Sightings::Look() {
  const Ref<PlayerManager> match = PlayerManager::pmscript;
  changes_.clear();
  if (!match || !GameManager::gm) return false;
  // A match held by a dead handle is over, even where the new one took its place in memory.
  isNewMatch_ = !match_ || match_ != match;
  match_ = match;
  if (isNewMatch_) seen_.clear();
  for (const Ref<PlayerClass>& player : match->players) {
    if (player->personnage) changes_.push_back(Compare(player));
  }
  mealsBefore_ = std::exchange(mealsNow_, GameManager::gm->repas);
  tableBefore_ = std::exchange(tableNow_, GameManager::gm->savedRepas);
  // The piles just shifted out belong to the previous match, so a new one starts with no
  // difference.
  if (isNewMatch_) mealsBefore_ = mealsNow_, tableBefore_ = tableNow_;
  return true;
}

Sighting Sightings::Compare(const Ref<PlayerClass>& player) {
  Sighting sighting{.player = player};
  const Seen now{player->collection, player->offrandeTemple, player->idStationOccupied};
  const auto [before, isFirst] = seen_.try_emplace(player->id, now);
  sighting.isFirst = isFirst;
  if (isFirst) return sighting;
  sighting.hasArrived = now.station != before->second.station;
  sighting.gained = Missing(before->second.collection, now.collection);
  sighting.lost = Missing(now.collection, before->second.collection);
  // Rooms::Observe reads the amulet of each lost card, so empty handles must go.
  std::erase_if(sighting.lost, [](const Ref<CardClass>& card) { return !card; });
  sighting.offered = now.offerings - before->second.offerings;
  // The stored state is replaced last, since all the differences above are taken from it.
  before->second = now;
  return sighting;
}
