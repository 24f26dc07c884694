/*
 * Keeps one connection to the room service and mirrors what the service says about lobby, room and
 * players. BeginFrame moves packets from the transport into inbox_, then passes them to Dispatch
 * one by one; the On overloads update the mirror and call the listeners. Callbacks that arise
 * outside a packet, or must follow its handling, wait in pendingCallbacks_. Requests other than
 * Hello need an established connection. A loss goes through Drop, which keeps room_, players_ and
 * secret_ so that RejoinRoom can claim the place again.
 */
#include "Platform/Net/RoomClient.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Net/Limits.h"
#include "Platform/Net/NetworkIdentity.h"
#include "Platform/Scene/Signal.h"
#include "Platform/Scene/Time.h"

RoomClient::RoomClient(std::unique_ptr<ClientTransport> transport) : transport_(std::move(transport)) {}

RoomClient::~RoomClient() {
  Disconnect();
  // A listener may outlive the client, and its destructor reaches through client_ unless that is
  // null.
  for (RoomListener* listener : listeners_) listener->client_ = nullptr;
  for (auto& [id, identity] : identities_) identity->client_ = nullptr;
}

void RoomClient::BeginFrame() {
  // What waits on the line is no longer the room's news, and nothing may be done on it.
  if (IsConnected() && Time::FollowsAStop()) {
    Log::Warning("This game was stopped for {:.0f} s; it finds its way back to its room.", Time::RealDelta());
    Drop(DisconnectCause::Lost);
  }
  Flush();
  while (auto event = transport_ ? transport_->Poll() : std::nullopt) {
    inbox_.push_back(std::move(*event));
    // Packets are collected even while the queue is stopped, so a long stop could fill the inbox
    // without end; past the limit the connection is given up.
    if (inbox_.size() > NetLimits::kWaitingPackets) Drop(DisconnectCause::Lost);
  }
  // Waiting callbacks go before the next packet, so that listeners hear of one change before
  // another is applied. The flag is read on each turn, as a callback may stop the queue.
  while (queueRunning_ && !(pendingCallbacks_.empty() && inbox_.empty())) {
    if (!pendingCallbacks_.empty()) {
      const auto callback = std::move(pendingCallbacks_.front());
      pendingCallbacks_.pop_front();
      Notify(callback);
    } else {
      // Moved out before the call, because handling it can lead to Drop, which clears the inbox.
      const TransportEvent event = std::move(inbox_.front());
      inbox_.pop_front();
      Dispatch(event);
    }
  }
  Flush();
}

void RoomClient::Connect(const std::string& gameVersion) {
  if (state_ != State::Disconnected) return;
  gameVersion_ = gameVersion;
  userId_ = playerName_;
  Reconnect();
}

void RoomClient::Reconnect() {
  if (state_ != State::Disconnected || !transport_) return;
  state_ = State::Connecting;
  transport_->Connect();
}

void RoomClient::Disconnect() {
  if (state_ == State::Disconnected) return;
  LeaveRoom();
  state_ = State::Connecting;  // asked for, so no listener hears of a loss
  Drop(DisconnectCause::Lost);
}

void RoomClient::SetPlayerName(const std::string& name) {
  playerName_ = Protocol::FitName(name);
  if (RoomPlayer* me = Player(localId_)) me->name = playerName_;
  Request(Protocol::SetName{playerName_});
}

void RoomClient::JoinLobby() {
  if (!inRoom_) Request(Protocol::JoinLobby{});
}

void RoomClient::FindFriends(const std::vector<std::string>& ids) {
  const auto count = static_cast<std::ptrdiff_t>(std::min(ids.size(), NetLimits::kFriends));
  Request(Protocol::FindFriends{{ids.begin(), ids.begin() + count}});
}

void RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
  RequestRoom(Protocol::CreateRoom{name, options});
}

void RoomClient::JoinRoom(const std::string& name) {
  RequestRoom(Protocol::JoinRoom{name});
}

void RoomClient::JoinRandomRoom() {
  RequestRoom(Protocol::JoinRandomRoom{});
}

void RoomClient::RejoinRoom(const std::string& name) {
  RequestRoom(Protocol::RejoinRoom{name, secret_});
}

void RoomClient::LeaveRoom() {
  // What was posted before leaving must go out ahead of the LeaveRoom request.
  Flush();
  if (inRoom_ || entering_) Request(Protocol::LeaveRoom{});
  if (inRoom_) pendingCallbacks_.emplace_back(&RoomListener::OnLeftRoom);
  ForgetRoom();
  secret_.clear();
  unconfirmed_.clear();
  undelivered_.clear();
}

const RoomPlayer* RoomClient::FindPlayer(int id) const {
  const auto found = std::ranges::find(players_, id, &RoomPlayer::id);
  return found == players_.end() ? nullptr : &*found;
}

RoomPlayer* RoomClient::Player(int id) {
  const auto found = std::ranges::find(players_, id, &RoomPlayer::id);
  return found == players_.end() ? nullptr : &*found;
}

void RoomClient::SetRoomOpen(bool open) {
  if (!IsMasterClient() || room_.open == open) return;
  room_.open = open;
  Request(Protocol::SetOpen{open});
}

void RoomClient::SetMasterClient(int id) {
  // Messages posted as master go out before the role passes on. Flush may also drop the
  // connection, so the test comes after it.
  Flush();
  if (IsMasterClient() && FindPlayer(id)) Request(Protocol::SetMaster{id});
}

// It goes ahead of the frame's messages, which must stay in one packet.
void RoomClient::Request(const Protocol::Request& request) {
  if (IsConnected()) transport_->Send(Protocol::Encode(request));
}

void RoomClient::RequestRoom(const Protocol::Request& request) {
  if (inRoom_ || entering_) return;
  // Without a line the request would never be answered, and the player would wait for ever: it is refused
  // at once, so that he is told the server cannot be reached.
  if (!IsConnected()) {
    pendingCallbacks_.emplace_back([](RoomListener& l) { l.OnRoomRefused(Refusal::NotConnected); });
    return;
  }
  entering_ = true;
  Request(request);
}

void RoomClient::Dispatch(const TransportEvent& event) {
  using Kind = TransportEvent::Kind;
  if (state_ == State::Disconnected) return;
  if (event.kind == Kind::Connected) {
    // Sent directly, since Request sends nothing until Welcome has made the state Connected.
    transport_->Send(Protocol::Encode(Protocol::Hello{.gameVersion = gameVersion_, .userId = userId_}));
  } else if (event.kind == Kind::Disconnected) {
    Drop(IsConnected() ? DisconnectCause::Lost : DisconnectCause::Unreachable);
  } else if (const auto decoded = Protocol::DecodeEvent(event.packet)) {
    std::visit([this](const auto& content) { On(content); }, *decoded);
  } else {
    Log::Warning("The room service sent a packet that means nothing; hanging up.");
    Drop(DisconnectCause::Lost);
  }
}

void RoomClient::Drop(DisconnectCause cause) {
  silence_ = transport_->SecondsSinceHeard();
  // Tested before the state changes: an attempt that never got as far as Welcome ends without a
  // callback, and LastDisconnectCause tells why.
  if (IsConnected()) pendingCallbacks_.emplace_back([cause](RoomListener& l) { l.OnConnectionFail(cause); });
  state_ = State::Disconnected;
  cause_ = cause;
  inLobby_ = false;
  lobby_ = {};
  inbox_.clear();
  transport_->Disconnect();
  ForgetRoom();
}

void RoomClient::ForgetRoom() {
  inRoom_ = false;
  entering_ = false;
  catchUp_.reset();
}

// A callback may destroy listeners, so each is looked for again before it is called.
void RoomClient::Notify(const std::function<void(RoomListener&)>& callback) {
  for (RoomListener* listener : std::vector(listeners_)) {
    if (std::ranges::find(listeners_, listener) == listeners_.end()) continue;
    RunGuarded(nullptr, [&] { callback(*listener); });
  }
}

void RoomClient::SwitchMaster(int id) {
  if (std::exchange(masterId_, id) == id) return;
  // Queued, so that it follows the handler's own callback: when the master leaves, listeners first
  // hear OnRemotePlayerDisconnected, then this.
  pendingCallbacks_.emplace_back(&RoomListener::OnMasterClientSwitched);
}

void RoomClient::On(const Protocol::Welcome&) {
  state_ = State::Connected;
  // Hello named the player by userId_; a name set since Connect follows here.
  if (playerName_ != userId_) Request(Protocol::SetName{playerName_});
}

void RoomClient::On(const Protocol::Refused& refused) {
  if (!IsConnected()) {
    // Before Welcome a refusal ends the attempt; reasons other than WrongVersion are reported as
    // ServerFull.
    return Drop(refused.reason == Refusal::WrongVersion ? DisconnectCause::WrongVersion
                                                        : DisconnectCause::ServerFull);
  }
  if (std::exchange(entering_, false)) Notify([&](RoomListener& l) { l.OnRoomRefused(refused.reason); });
}

void RoomClient::On(const Protocol::Lobby& lobby) {
  // A list that arrives once the client is in a room must not put it back in the lobby.
  inLobby_ = !inRoom_;
  lobby_ = lobby;
}

// The list stays in the order of the rooms' names, as the service sends it whole.
void RoomClient::On(const Protocol::LobbyChanged& changed) {
  if (!inLobby_) return;
  std::vector<RoomInfo>& rooms = lobby_.rooms;
  lobby_.players = changed.players;
  // Removals come first, to make space under the limit for new rooms.
  for (const std::string& name : changed.gone)
    std::erase_if(rooms, [&](const RoomInfo& r) { return r.name == name; });
  for (const RoomInfo& room : changed.rooms) {
    // Finds the first room whose name is not below this one: with a and c listed, b finds c and
    // goes in before it, while c finds itself and is replaced. A full list still takes changes to
    // rooms it has.
    const auto place = std::ranges::lower_bound(rooms, room.name, {}, &RoomInfo::name);
    if (place != rooms.end() && place->name == room.name) {
      *place = room;
    } else if (rooms.size() < NetLimits::kListedRooms) {
      rooms.insert(place, room);
    }
  }
}

void RoomClient::On(const Protocol::Friends& friends) {
  friends_ = friends.friends;
  Notify(&RoomListener::OnUpdatedFriendList);
}

void RoomClient::On(const Protocol::Joined& joined) {
  inLobby_ = false;
  // LeaveRoom has given up the request in the meantime, so the answer is ignored.
  if (!std::exchange(entering_, false)) return;
  inRoom_ = true;
  room_ = joined.room;
  players_ = joined.players;
  localId_ = joined.you;
  masterId_ = joined.master;
  // The same secret means the same place, taken back. The service's own count decides what it
  // missed, as a Confirmed may have been lost with the line: with confirmed at 7, messages of
  // serials 6 and 7 are forgotten and those of 8 become undelivered. Under a new secret the old
  // messages belong to another place and are discarded.
  if (std::exchange(secret_, joined.secret) == joined.secret) {
    for (Sent& sent : unconfirmed_) {
      if (sent.serial > joined.confirmed) undelivered_.push_back(std::move(sent.message));
    }
  }
  unconfirmed_.clear();
  if (joined.created) Notify(&RoomListener::OnCreatedRoom);
  Notify(&RoomListener::OnJoinedRoom);
}

void RoomClient::On(const Protocol::PlayerChanged& changed) {
  if (!inRoom_) return;
  const RoomPlayer& player = changed.player;
  SwitchMaster(changed.master);
  if (RoomPlayer* known = Player(player.id)) {
    // The exchange hands back the old entry; a change of name alone is stored without a callback.
    if (std::exchange(*known, player).away == player.away) return;
    return Notify([&](RoomListener& l) { l.OnRemotePlayerAwayChanged(player); });
  }
  players_.push_back(player);
  room_.playerCount = static_cast<int>(players_.size());
  Notify([&](RoomListener& l) { l.OnRemotePlayerConnected(player); });
}

void RoomClient::On(const Protocol::PlayerLeft& left) {
  if (!inRoom_ || !FindPlayer(left.player)) return;
  // Copied, because the entry is erased before the listeners are told about him.
  const RoomPlayer leaver = *FindPlayer(left.player);
  std::erase_if(players_, [&](const RoomPlayer& player) { return player.id == leaver.id; });
  room_.playerCount = static_cast<int>(players_.size());
  SwitchMaster(left.master);
  Notify([&](RoomListener& l) { l.OnRemotePlayerDisconnected(leaver); });
}

void RoomClient::On(const Protocol::RoomChanged& changed) {
  if (!inRoom_) return;
  room_.open = changed.open;
  SwitchMaster(changed.master);
}
