#pragma once

#include <vector>

#include "Platform/Net/Protocol.h"

// One room of the service: its places, its master, and who hears what.
class ServedRoom {
 public:
  // `address` is where its creator connected from.
  ServedRoom(ServerTransport& transport, std::string name, const RoomOptions& options, std::string address);

  RoomInfo Info() const;
  const std::string& Address() const { return address_; }
  bool IsEmpty() const { return places_.empty(); }
  // Every place is held for a player who is away.
  bool IsDeserted() const;

  void Admit(ConnectionId connection, const std::string& name);
  // The connection that the service still believes to hold the place with this secret: 0 when its player
  // is away, nothing when there is no such place.
  std::optional<ConnectionId> HolderOf(const std::string& secret) const;
  void Readmit(ConnectionId connection, const std::string& secret);
  void Leave(ConnectionId connection);
  void MarkAway(ConnectionId connection, double now);
  void GiveUpExpiredPlaces(double now);

  void Rename(ConnectionId connection, const std::string& name);
  void SetOpen(ConnectionId connection, bool open);
  void SetMaster(ConnectionId connection, int player);
  void Relay(ConnectionId connection, const Protocol::Relay& relay);

 private:
  struct Place {
    RoomPlayer player;
    std::string secret;
    ConnectionId connection = 0;
    double heldUntil = 0;
    std::uint32_t confirmed = 0;
  };
  using Places = std::vector<Place>;

  Places::iterator PlaceOf(ConnectionId connection);
  int LowestFreeId() const;
  void Welcome(const Place& place, bool created);
  void Remove(Places::iterator place);
  void KeepAMaster();
  void Tell(const Protocol::Event& event, ConnectionId except = 0);

  ServerTransport& transport_;
  std::string name_;
  RoomOptions options_;
  std::string address_;
  Places places_;  // longest present first
  int master_ = 0;
};
