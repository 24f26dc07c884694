/*
 * Keeps the places of one room, decides who is master and passes messages between the players. A
 * place outlasts its connection: MarkAway holds it for a time, Readmit gives it to whoever shows
 * its secret, and GiveUpExpiredPlaces removes it. The order of places_ is the line of succession
 * for the master. Whatever changes who is present calls KeepAMaster before telling the others, so
 * that the news carries the right master.
 */
#include "Server/Rooms/ServedRoom.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>

namespace {

std::string NewSecret() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no source of randomness");
  // Each byte gives two digits, 10 becoming "0a", so a secret is 32 characters long.
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

bool SameSecret(const std::string& a, const std::string& b) {
  // The time taken does not depend on where the two differ, so it gives no hint of how much of a
  // guess was right.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

ServedRoom::ServedRoom(ServerTransport& transport, std::string name, const RoomOptions& options,
                       std::string address)
    : transport_(transport), name_(std::move(name)), options_(options), address_(std::move(address)) {}

bool ServedRoom::IsDeserted() const {
  return std::ranges::all_of(places_, [](const Place& place) { return place.player.away; });
}

RoomInfo ServedRoom::Info() const {
  return {name_, static_cast<int>(places_.size()), options_.maxPlayers, options_.open, options_.visible};
}

void ServedRoom::Admit(ConnectionId connection, const std::string& name) {
  places_.push_back({{LowestFreeId(), name}, NewSecret(), connection});
  Welcome(places_.back(), places_.size() == 1);
}

std::optional<ConnectionId> ServedRoom::HolderOf(const std::string& secret) const {
  for (const Place& place : places_) {
    if (SameSecret(place.secret, secret)) return place.connection;
  }
  return std::nullopt;
}

// He goes to the back of the line for the master's role: the others have missed less than he has.
void ServedRoom::Readmit(ConnectionId connection, const std::string& secret) {
  // The caller must have found this secret with HolderOf; a missing place is not checked for.
  const auto place = std::ranges::find(places_, secret, &Place::secret);
  place->connection = connection;
  place->player.away = false;
  // With places A, B, C and B returning, the order becomes A, C, B. `place` then points at C,
  // hence back() below.
  std::rotate(place, place + 1, places_.end());
  Welcome(places_.back(), false);
}

void ServedRoom::Leave(ConnectionId connection) {
  Remove(PlaceOf(connection));
}

void ServedRoom::MarkAway(ConnectionId connection, double now) {
  Place& place = *PlaceOf(connection);
  place.connection = 0;
  place.player.away = true;
  // A time to live of 30000 ms holds the place for 30 seconds. With 0 it goes at the next tidying.
  place.heldUntil = now + options_.playerTtlMs / 1000.0;
  KeepAMaster();
  Tell(Protocol::PlayerChanged{place.player, master_});
}

void ServedRoom::GiveUpExpiredPlaces(double now) {
  auto expired = [now](const Place& place) { return place.player.away && place.heldUntil <= now; };
  // Remove erases from places_, which invalidates iterators, so each search starts from the
  // beginning.
  for (auto place = std::ranges::find_if(places_, expired); place != places_.end();
       place = std::ranges::find_if(places_, expired)) {
    Remove(place);
  }
}

void ServedRoom::Rename(ConnectionId connection, const std::string& name) {
  RoomPlayer& player = PlaceOf(connection)->player;
  player.name = name;
  Tell(Protocol::PlayerChanged{player, master_}, connection);
}

void ServedRoom::SetOpen(ConnectionId connection, bool open) {
  if (PlaceOf(connection)->player.id != master_) return;
  options_.open = open;
  Tell(Protocol::RoomChanged{open, master_}, connection);
}

void ServedRoom::SetMaster(ConnectionId connection, int player) {
  // Someone away cannot be given the role.
  auto isHeir = [player](const Place& place) { return place.player.id == player && !place.player.away; };
  if (PlaceOf(connection)->player.id != master_ || std::ranges::none_of(places_, isHeir)) return;
  master_ = player;
  Tell(Protocol::RoomChanged{options_.open, master_});
}

void ServedRoom::Relay(ConnectionId connection, const Protocol::Relay& relay) {
  Place& sender = *PlaceOf(connection);
  // Stays with the place, so that after a break Welcome can tell the player which of his packets
  // was the last to arrive.
  sender.confirmed = relay.serial;
  transport_.Send(connection, Protocol::Encode(Protocol::Confirmed{relay.serial}));
  for (const Place& place : places_) {
    if (place.player.away || &place == &sender) continue;
    Protocol::Relayed relayed{.sender = sender.player.id};
    std::ranges::copy_if(relay.messages, std::back_inserter(relayed.messages), [&](const Message& message) {
      // Both conditions must hold. A recipient of 0 means everyone, which works because ids start
      // at 1. From player 2, a message for recipient 3 reaches only 3, and if it is also meant for
      // the master, only when 3 is master.
      return (message.target != To::Master || place.player.id == master_) &&
             (message.recipient == 0 || message.recipient == place.player.id);
    });
    if (!relayed.messages.empty()) transport_.Send(place.connection, Protocol::Encode(std::move(relayed)));
  }
}

ServedRoom::Places::iterator ServedRoom::PlaceOf(ConnectionId connection) {
  // Gives end() for a connection without a place, and callers use the result unchecked, so they
  // may pass only connections that are in this room.
  return std::ranges::find(places_, connection, &Place::connection);
}

int ServedRoom::LowestFreeId() const {
  // Places held for absent players count as taken: with 1 and 3 in use, the next id is 2.
  int id = 1;
  while (std::ranges::any_of(places_, [&](const Place& place) { return place.player.id == id; })) ++id;
  return id;
}

void ServedRoom::Welcome(const Place& place, bool created) {
  // Comes first, so that someone who enters with nobody else present is already named master in
  // his own Joined.
  KeepAMaster();
  Protocol::Joined joined{Info(), {}, place.player.id, master_, created, place.secret, place.confirmed};
  for (const Place& each : places_) joined.players.push_back(each.player);
  transport_.Send(place.connection, Protocol::Encode(joined));
  Tell(Protocol::PlayerChanged{place.player, master_}, place.connection);
}

void ServedRoom::Remove(Places::iterator place) {
  const int id = place->player.id;
  places_.erase(place);
  KeepAMaster();
  Tell(Protocol::PlayerLeft{id, master_});
}

void ServedRoom::KeepAMaster() {
  // Remains 0 when everyone is away. Otherwise the role passes to the first present in line, and
  // only if the current master is not among those present.
  int heir = 0;
  for (const Place& place : places_) {
    if (place.player.away) continue;
    if (place.player.id == master_) return;
    if (heir == 0) heir = place.player.id;
  }
  master_ = heir;
}

void ServedRoom::Tell(const Protocol::Event& event, ConnectionId except) {
  const Packet packet = Protocol::Encode(event);
  for (const Place& place : places_) {
    if (!place.player.away && place.connection != except) transport_.Send(place.connection, packet);
  }
}
