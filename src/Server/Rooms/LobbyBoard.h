#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Platform/Net/Protocol.h"

// The rooms that the lobby lists, with a number for each change. A client is known by the last number it
// was sent, so the service keeps one number a client instead of a copy of the list, and each client
// catches up at its own pace with what changed meanwhile.
class LobbyBoard {
 public:
  using Version = std::uint64_t;

  // Takes the rooms listed now and the number of players connected.
  void Update(const std::vector<RoomInfo>& listed, int players);
  Version Latest() const { return latest_; }

  // The whole list.
  Protocol::Lobby Everything() const;
  // What a client that was sent everything up to `seen` is missing, in a packet of about `bytes` at most,
  // and the version that the packet brings it up to. The whole list when the changes since then are no
  // longer kept.
  std::pair<Packet, Version> Since(Version seen, std::size_t bytes) const;

  // Lets go of the removals that every client has been sent: all of them up to `oldestSeen`.
  void Forget(Version oldestSeen);

 private:
  struct Entry {
    RoomInfo info;
    bool listed = true;
    Version version = 0;
  };

  void Touch(const std::string& name, Entry& entry);

  std::map<std::string, Entry> entries_;  // listed rooms, and rooms no longer listed not yet forgotten
  std::map<Version, std::string> changes_;
  int players_ = 0;
  Version latest_ = 0;
  Version forgotten_ = 0;  // the changes up to here are no longer all kept
};
