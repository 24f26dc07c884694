/*
 * Serves clients over one transport: Update tidies when that is due, then polls events, and each
 * packet passes the flood, decoding and greeting checks before the On overload for its type runs.
 * A client is in the lobby, in one room or in neither. Client::room points into rooms_, so a room
 * may be erased only when no connected client holds a place in it. Changes in the lobby are not
 * sent as they happen but gathered by Tidy, through LobbyBoard.
 */
#include "Server/Rooms/RoomService.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Platform/Core/Log.h"

namespace {

// Also the shortest time between two rounds of lobby news, so at most four a second.
constexpr double kTidySeconds = 0.25;
// Lets timers run between the packets of a connection that never stops sending.
constexpr int kEventsPerUpdate = 10000;
// The lobby is sent to a client only once it has taken most of what it was sent before, and to all of them
// together only as far as this much is waiting to be taken. Those left out catch up next time.
constexpr std::size_t kLobbyBacklogBytes = 64 * 1024;
constexpr std::size_t kLobbyOutputBytes = 8 * 1024 * 1024;
// Bounds the packets of changes only, and roughly; a whole list goes out as one packet of whatever
// size.
constexpr std::size_t kLobbyPacketBytes = 16 * 1024;

bool IsJoinable(const RoomInfo& room) {
  return room.open && !room.IsFull();
}

}  // namespace

bool RoomService::Allowance::Spend(double amount, double now) {
  // Spending moves a mark forward in time, and it may not pass `now`. With a rate of 4 a second
  // and a burst of 2 seconds, a quiet client at time 10 starts from 8: eight packets bring the
  // mark to 10, and the ninth, at 10.25, is refused. A refused amount is charged too.
  spentUntil_ = std::max(spentUntil_, now - NetLimits::kBurstSeconds) + amount / perSecond_;
  return spentUntil_ <= now;
}

RoomService::RoomService(ServerTransport& transport, std::string gameVersion, unsigned seed,
                         RoomLimits limits)
    : transport_(transport), gameVersion_(std::move(gameVersion)), random_(seed), limits_(limits) {}

void RoomService::Update(double now) {
  now_ = now;
  // Done before the packets, so a place whose time is up is gone before a request to rejoin in the
  // same update is read.
  if (now_ >= nextTidy_) Tidy();
  for (int handled = 0; handled < kEventsPerUpdate; ++handled) {
    const auto event = transport_.Poll();
    if (!event) break;
    Dispatch(*event);
  }
}

void RoomService::Dispatch(const TransportEvent& event) {
  if (event.kind == TransportEvent::Kind::Connected) {
    Accept(event.connection, event.address);
  } else if (event.kind == TransportEvent::Kind::Disconnected) {
    Forget(event.connection);
  } else if (const auto found = clients_.find(event.connection); found != clients_.end()) {
    // Packets of a connection that has been expelled or was never accepted find no client and are
    // dropped.
    Receive(found->second, event.packet);
  }
}

// One that comes from an address that holds all it may is told at once that the service is full.
void RoomService::Accept(ConnectionId connection, const std::string& address) {
  const auto held =
      std::ranges::count(clients_, address, [](const auto& entry) { return entry.second.address; });
  // With a limit of 32, the 33rd connection is turned away. It gets no Client, so later events for
  // it do nothing.
  if (held >= limits_.connectionsPerAddress) {
    transport_.Send(connection, Protocol::Encode(Protocol::Refused{Refusal::ServerFull}));
    transport_.Disconnect(connection);
    return Log::Debug("Closed connection {}: its address holds {} already.", connection, held);
  }
  clients_[connection] = {.connection = connection, .address = address, .connectedAt = now_};
}

void RoomService::Receive(Client& client, const Packet& packet) {
  // Charged before decoding, so that a flood is cut off without the work of reading it. Expel
  // destroys `client`, which is why each failure here returns at once.
  if (!client.packets.Spend(1, now_) || !client.bytes.Spend(static_cast<double>(packet.size()), now_)) {
    return Expel(client.connection, "it floods the service");
  }
  const auto request = Protocol::DecodeRequest(packet);
  if (!request) return Expel(client.connection, "it sent a packet that means nothing");
  // Equal in both bad cases: a greeting from one already greeted, and anything else from one that
  // is not.
  if (std::holds_alternative<Protocol::Hello>(*request) == client.greeted) {
    return Expel(client.connection, "it must greet first, and once");
  }
  std::visit([&](const auto& content) { On(client, content); }, *request);
}

void RoomService::Expel(ConnectionId connection, std::string_view reason) {
  Log::Debug("Closed connection {}: {}.", connection, reason);
  transport_.Disconnect(connection);
  Forget(connection);
}

void RoomService::Forget(ConnectionId connection) {
  // Taken out of the map first, so forgetting the same connection again does nothing. The node
  // keeps the client alive for the line below, which leaves his place in the room to be claimed
  // with RejoinRoom.
  const auto client = clients_.extract(connection);
  if (client && client.mapped().room) client.mapped().room->MarkAway(connection, now_);
}

void RoomService::Tidy() {
  nextTidy_ = now_ + kTidySeconds;
  // Before the rooms are swept, so that a room emptied here goes in the same pass and is not
  // listed by SendLobby below.
  for (auto& [name, room] : rooms_) room.GiveUpExpiredPlaces(now_);
  // A room still open has no match under way to come back to, so it goes as soon as nobody is in it.
  std::erase_if(rooms_, [](const auto& entry) {
    // In both cases no connected client has a place here, so no Client::room is left pointing at
    // an erased room.
    const ServedRoom& room = entry.second;
    return room.IsEmpty() || (room.IsDeserted() && room.Info().open);
  });
  ExpelSilent();
  SendLobby();
}

void RoomService::ExpelSilent() {
  // Collected first, because Expel erases from clients_ and would break a loop over it.
  std::vector<ConnectionId> silent;
  for (const auto& [connection, client] : clients_) {
    if (!client.greeted && now_ - client.connectedAt > NetLimits::kGreetingSeconds)
      silent.push_back(connection);
  }
  for (ConnectionId connection : silent) Expel(connection, "it never greeted");
}

void RoomService::SendLobby() {
  // Must come before any packet is made: the packets and the versions noted for clients are read
  // from the board.
  board_.Update(ListedRooms(), GreetedCount());
  std::vector<Client*> lobby;
  lobbyUnsent_ = 0;
  for (auto& [connection, client] : clients_) {
    if (!client.inLobby) continue;
    lobby.push_back(&client);
    lobbyUnsent_ += transport_.Unsent(connection);
  }
  // Keyed by the version a client starts from.
  std::map<LobbyBoard::Version, std::pair<Packet, LobbyBoard::Version>> made;
  LobbyBoard::Version oldest = board_.Latest();
  for (std::size_t i = 0; i < lobby.size(); ++i) {
    // The start moves by one each round: with three clients and lobbyTurn_ at 4, the order is 1,
    // 2, 0.
    Client& client = *lobby[(lobbyTurn_ + i) % lobby.size()];
    SendLobby(client, made);
    // One still waiting for its first list counts as 0, below every version given out, so nothing
    // is forgotten this round. With nobody in the lobby, `oldest` stays at the latest and all
    // removals go.
    oldest = std::min(oldest, client.listSent ? client.seen : 0);
  }
  ++lobbyTurn_;
  board_.Forget(oldest);
}

// Clients that were sent the same are sent the same packet, made once.
void RoomService::SendLobby(Client& client,
                            std::map<LobbyBoard::Version, std::pair<Packet, LobbyBoard::Version>>& made) {
  if (client.listSent && client.seen == board_.Latest()) return;
  // Leaves `seen` and `listSent` as they were, so the next round starts from the same point and
  // nothing is skipped.
  if (transport_.Unsent(client.connection) > kLobbyBacklogBytes || lobbyUnsent_ > kLobbyOutputBytes) return;
  // A key that no real version reaches, so first lists are not mixed up with packets of changes.
  constexpr LobbyBoard::Version kNothing = std::numeric_limits<LobbyBoard::Version>::max();
  const LobbyBoard::Version from = client.listSent ? client.seen : kNothing;
  auto [entry, added] = made.try_emplace(from);
  if (added && !client.listSent) entry->second = {Protocol::Encode(board_.Everything()), board_.Latest()};
  if (added && client.listSent) entry->second = board_.Since(from, kLobbyPacketBytes);
  transport_.Send(client.connection, entry->second.first);
  lobbyUnsent_ += entry->second.first.size();
  client.listSent = true;
  // May be short of the latest when the packet was full; the next round then sends more.
  client.seen = entry->second.second;
}

// When there are more rooms than a list can hold, those that can be joined are listed first.
std::vector<RoomInfo> RoomService::ListedRooms() const {
  std::vector<RoomInfo> rooms;
  for (const auto& [name, room] : rooms_) {
    if (RoomInfo info = room.Info(); info.visible) rooms.push_back(std::move(info));
  }
  if (rooms.size() > NetLimits::kListedRooms) {
    std::ranges::stable_partition(rooms, IsJoinable);
    rooms.resize(NetLimits::kListedRooms);
    // Brings back the order by name that the partition broke up.
    std::ranges::sort(rooms, {}, &RoomInfo::name);
  }
  return rooms;
}

int RoomService::GreetedCount() const {
  return static_cast<int>(
      std::ranges::count_if(clients_, [](const auto& entry) { return entry.second.greeted; }));
}

void RoomService::Send(const Client& client, const Protocol::Event& event) {
  transport_.Send(client.connection, Protocol::Encode(event));
}

void RoomService::Enter(Client& client, ServedRoom& room) {
  // Once back in the lobby, the client needs the whole list again, since it hears of no changes
  // while in a room.
  client.inLobby = false;
  client.listSent = false;
  client.room = &room;
  room.Admit(client.connection, client.name);
}

ServedRoom* RoomService::FindRoom(const std::string& name) {
  const auto found = rooms_.find(name);
  return found == rooms_.end() ? nullptr : &found->second;
}

std::string RoomService::UnusedRoomName() {
  std::string name;
  while (name.empty() || rooms_.contains(name)) name = fmt::format("room-{:08x}", random_());
  return name;
}

void RoomService::On(Client& client, const Protocol::Hello& hello) {
  const bool sameVersion = hello.protocol == Protocol::kVersion && hello.gameVersion == gameVersion_;
  // The client itself is counted already, since Accept added it, so exactly kConnections are let
  // in. Those yet to greet count too.
  if (!sameVersion || clients_.size() > NetLimits::kConnections) {
    Refuse(client, sameVersion ? Refusal::ServerFull : Refusal::WrongVersion);
    return Expel(client.connection, sameVersion ? "the service is full" : "it runs another version");
  }
  client.greeted = true;
  client.userId = client.name = hello.userId;
  Send(client, Protocol::Welcome{});
}

// Asking again costs the service nothing: a client in the lobby already hears of every change. The list
// goes out with the next changes, within the lobby's allowance.
void RoomService::On(Client& client, const Protocol::JoinLobby&) {
  // A client in a room returns before the exchange, so inLobby stays false for it.
  if (client.room || std::exchange(client.inLobby, true)) return;
  client.listSent = false;
}

void RoomService::On(Client& client, const Protocol::FindFriends& request) {
  // The keys are views into request.ids. An id asked for twice has one entry here but is answered
  // twice.
  std::map<std::string_view, const Client*> found;
  for (const std::string& id : request.ids) found[id] = nullptr;
  for (const auto& [connection, other] : clients_) {
    const auto entry = found.find(other.userId);
    // A user may have several connections; one that is in a room is preferred, as it can tell
    // where he is. Clients that have not greeted have an empty id and match nothing.
    if (entry != found.end() && !other.userId.empty() && (!entry->second || other.room))
      entry->second = &other;
  }
  Protocol::Friends answer;
  for (const std::string& id : request.ids) {
    const Client* other = found[id];
    const bool inRoom = other && other->room;
    answer.friends.push_back({id, other != nullptr, inRoom, inRoom ? other->room->Info().name : ""});
  }
  Send(client, answer);
}

void RoomService::On(Client& client, const Protocol::CreateRoom& request) {
  RoomOptions options = request.options;
  options.playerTtlMs = std::clamp(options.playerTtlMs, 0, NetLimits::kPlayerTtlMs);
  if (client.room || options.maxPlayers < 1 || options.maxPlayers > NetLimits::kRoomPlayers) {
    return Refuse(client, Refusal::BadRequest);
  }
  // A room counts against the address that made it for as long as it exists, even after its maker
  // has left.
  const auto made =
      std::ranges::count(rooms_, client.address, [](const auto& entry) { return entry.second.Address(); });
  if (rooms_.size() >= NetLimits::kRooms || made >= limits_.roomsPerAddress)
    return Refuse(client, Refusal::ServerFull);
  if (rooms_.contains(request.name)) return Refuse(client, Refusal::NameTaken);
  const std::string name = request.name.empty() ? UnusedRoomName() : request.name;
  Enter(client, rooms_.try_emplace(name, transport_, name, options, client.address).first->second);
}

void RoomService::On(Client& client, const Protocol::JoinRoom& request) {
  ServedRoom* room = FindRoom(request.name);
  if (client.room) return Refuse(client, Refusal::BadRequest);
  if (!room) return Refuse(client, Refusal::NoSuchRoom);
  if (room->Info().IsFull()) return Refuse(client, Refusal::RoomFull);
  if (!room->Info().open) return Refuse(client, Refusal::RoomClosed);
  Enter(client, *room);
}

void RoomService::On(Client& client, const Protocol::JoinRandomRoom&) {
  // Only visible rooms can be drawn; a hidden one has to be joined by name. JoinRoom then makes
  // the remaining checks.
  std::vector<RoomInfo> rooms = ListedRooms();
  std::erase_if(rooms, std::not_fn(IsJoinable));
  if (rooms.empty()) return Refuse(client, Refusal::NoSuchRoom);
  On(client, Protocol::JoinRoom{rooms[random_() % rooms.size()].name});
}

void RoomService::On(Client& client, const Protocol::RejoinRoom& request) {
  if (client.room) return Refuse(client, Refusal::BadRequest);
  ServedRoom* room = FindRoom(request.name);
  if (!room) return Refuse(client, Refusal::NoSuchRoom);
  // Three outcomes: no value when no place has this secret, 0 when the place is held for someone
  // away, otherwise the connection still using it.
  const auto holder = room->HolderOf(request.secret);
  if (!holder) return Refuse(client, Refusal::PlaceLost);
  // Marks the place away before it is handed over. If he was master and others are present, the
  // role passes on here and does not come back with him.
  if (*holder != 0) Expel(*holder, "its player is back on another connection");
  client.inLobby = false;
  client.room = room;
  room->Readmit(client.connection, request.secret);
}

void RoomService::On(Client& client, const Protocol::LeaveRoom&) {
  // Cleared first, as the room may be gone by the end.
  ServedRoom* room = std::exchange(client.room, nullptr);
  if (!room) return;
  room->Leave(client.connection);
  // Info() returns a copy, so the name stays valid while the room is erased.
  if (room->IsEmpty()) rooms_.erase(room->Info().name);
}

void RoomService::On(Client& client, const Protocol::SetName& request) {
  // Kept even outside a room, for the next one he enters.
  client.name = request.name;
  if (client.room) client.room->Rename(client.connection, request.name);
}

void RoomService::On(Client& client, const Protocol::SetOpen& request) {
  if (client.room) client.room->SetOpen(client.connection, request.open);
}

void RoomService::On(Client& client, const Protocol::SetMaster& request) {
  if (client.room) client.room->SetMaster(client.connection, request.player);
}

void RoomService::On(Client& client, const Protocol::Relay& request) {
  // Without a room this is ignored, not refused, as are the other requests above that act on one.
  if (client.room) client.room->Relay(client.connection, request);
}
