/*
 * Checks that no station holds more travellers than the rules allow. Observe turns the changes of
 * each frame into two records: who has a Friendship amulet still to spend, and who has spent one
 * to stand at a full station. Audit then compares the occupants of each station with its capacity
 * plus that allowance. Observe must therefore see a frame's changes before Audit judges it.
 */
#include "Check/Robot/Rooms.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

#include "Check/Robot/Hand.h"
#include "Scenes/Match/Content/MatchContent.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

constexpr int kFewestBeds = 3;
constexpr int kTravellersForSecondSlots = 4;

// An inn sleeps every traveller, and never fewer than three; a double station opens its second slot for
// four travellers or more; any other station holds one.
int Capacity(const StationClass& station) {
  const int travellers = int(PlayerManager::pmscript->players.size());
  // When the road runs the other way, the ids count from its far end while the records keep their
  // order: station 3 then reads record kLastStation - 3.
  const int printed = GameManager::gm->isUlvoToTokyo ? PlateauManager::kLastStation - station.id : station.id;
  const StationRecord& record = Service<MatchContent>().road.at(size_t(printed));
  if (record.kind->type == StationClass::Stations::Relais) return std::max(travellers, kFewestBeds);
  return record.isDouble && travellers >= kTravellersForSecondSlots ? 2 : 1;
}

}  // namespace

void Rooms::Observe(const Sightings& seen) {
  // The exchange runs only on a new match, so CarryOver holds until that match appears and spares
  // its records just once.
  if (seen.IsNewMatch() && !std::exchange(carriesOver_, false)) befriended_.clear(), squeezed_.clear();
  for (const Sighting& sighting : seen.Changes()) {
    const int id = sighting.player->id;
    for (const Ref<CardClass>& card : sighting.lost) {
      if (card->amulet == CardClass::Amulet::Friendship) befriended_.insert(id);
    }
    for (const Ref<CardClass>& card : sighting.gained) {
      if (card->amulet == CardClass::Amulet::Friendship && ComesBackUnspent(*card)) befriended_.erase(id);
    }
    if (!sighting.hasArrived) continue;
    squeezed_.erase(id);
    const StationClass& station = *sighting.player->stationActuelle;
    // The amulet is spent only if the count is exceeded, because && skips the erase otherwise. At
    // a station for one, a second arrival makes 2 > 1 and moves his id from befriended_ to
    // squeezed_.
    if (std::ssize(station.occupants) > Capacity(station) && befriended_.erase(id) > 0)
      squeezed_[id] = station.id;
  }
}

void Rooms::Audit() const {
  for (const Ref<StationClass>& station : PlateauManager::pm->stations) {
    const auto squeezedIn = [&](const Ref<PlayerClass>& player) {
      const auto found = squeezed_.find(player->id);
      return found != squeezed_.end() && found->second == station->id;
    };
    // An amulet lets one in only where the station is exactly full, so never two over its count.
    const int allowed = Capacity(*station) + (std::ranges::any_of(station->occupants, squeezedIn) ? 1 : 0);
    if (std::ssize(station->occupants) <= allowed) continue;
    std::vector<int> ids;
    for (const Ref<PlayerClass>& player : station->occupants) ids.push_back(player->id);
    throw PlayFailure(fmt::format("Station {} ({}) holds players {}, but the rules let {} stand there",
                                  station->id, station->nom, fmt::join(ids, ", "), allowed));
  }
}
