/*
 * Numbers each change to the lobby, so that a client can be brought up to date from the last
 * number it saw. Update compares the rooms listed now with entries_ and gives what differs a new
 * version through Touch; Since reads changes_ from a version onwards. Removed rooms stay as
 * unlisted entries until Forget or the cap in Update drops them, and forgotten_ marks how far back
 * that has made the changes incomplete.
 */
#include "Server/Rooms/LobbyBoard.h"

#include <set>

#include "Platform/Net/Limits.h"

namespace {

// Removals kept for clients that are behind. One further behind is sent the whole list instead.
constexpr std::size_t kKeptRemovals = 4 * NetLimits::kListedRooms;
// What a room or a removal adds to a packet beyond its name.
constexpr std::size_t kRoomBytes = 8;
constexpr std::size_t kRemovalBytes = 2;

}  // namespace

void LobbyBoard::Update(const std::vector<RoomInfo>& listed, int players) {
  std::set<std::string_view> names;
  for (const RoomInfo& room : listed) {
    names.insert(room.name);
    auto [entry, added] = entries_.try_emplace(room.name);
    if (!added && entry->second.listed && entry->second.info == room) continue;
    entry->second.info = room;
    entry->second.listed = true;
    Touch(entry->first, entry->second);
  }
  std::size_t removals = 0;
  for (auto& [name, entry] : entries_) {
    if (entry.listed && !names.contains(name)) {
      entry.listed = false;
      Touch(name, entry);
    }
    removals += entry.listed ? 0 : 1;
  }
  // The player count has no row in changes_. The higher number alone makes clients look out of
  // date, and Since puts the count in its packet.
  if (std::exchange(players_, players) != players) ++latest_;
  // Oldest first, so that only the clients furthest behind fall back to the whole list.
  for (auto change = changes_.begin(); removals > kKeptRemovals && change != changes_.end();) {
    const auto entry = entries_.find(change->second);
    if (entry->second.listed) {
      ++change;
      continue;
    }
    forgotten_ = change->first;
    entries_.erase(entry);
    change = changes_.erase(change);
    --removals;
  }
}

Protocol::Lobby LobbyBoard::Everything() const {
  Protocol::Lobby lobby{.players = players_};
  for (const auto& [name, entry] : entries_) {
    if (entry.listed) lobby.rooms.push_back(entry.info);
  }
  return lobby;
}

std::pair<Packet, LobbyBoard::Version> LobbyBoard::Since(Version seen, std::size_t bytes) const {
  if (seen < forgotten_) return {Protocol::Encode(Everything()), latest_};
  Protocol::LobbyChanged changed{.players = players_};
  std::size_t size = 0;
  for (auto change = changes_.upper_bound(seen); change != changes_.end(); ++change) {
    // Tested before adding, so the change that crosses `bytes` still goes in and the first one
    // fits whatever its size. That also means std::prev has a packed change to name.
    if (size > bytes || changed.gone.size() == NetLimits::kListItems)
      return {Protocol::Encode(changed), std::prev(change)->first};
    const Entry& entry = entries_.at(change->second);
    size += change->second.size() + (entry.listed ? kRoomBytes : kRemovalBytes);
    if (entry.listed) {
      changed.rooms.push_back(entry.info);
    } else {
      changed.gone.push_back(change->second);
    }
  }
  return {Protocol::Encode(changed), latest_};
}

void LobbyBoard::Forget(Version oldestSeen) {
  for (auto change = changes_.begin(); change != changes_.end() && change->first <= oldestSeen;) {
    const auto entry = entries_.find(change->second);
    if (entry->second.listed) {
      ++change;
      continue;
    }
    forgotten_ = std::max(forgotten_, change->first);
    entries_.erase(entry);
    change = changes_.erase(change);
  }
}

void LobbyBoard::Touch(const std::string& name, Entry& entry) {
  // One row a room: a room touched at 3 and again at 7 is found only at 7, and is sent once, as it
  // is now.
  if (entry.version != 0) changes_.erase(entry.version);
  entry.version = ++latest_;
  changes_[latest_] = name;
}
