#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "Platform/Net/Message.h"
#include "Platform/Net/Protocol.h"
#include "Platform/Net/Room.h"
#include "Platform/Net/RoomListener.h"
#include "Platform/Net/Transport.h"
#include "Platform/Scene/Service.h"

class NetworkIdentity;

// The game's end of the room service: lobby, rooms and the relay of messages. It outlives the scenes.
// Requests return at once; answers arrive through RoomListener in a later frame.
class RoomClient : public WorldService {
 public:
  // Without a transport no server is set, and every connection fails.
  explicit RoomClient(std::unique_ptr<ClientTransport> transport = nullptr);
  ~RoomClient() override;

  // Dispatches what has arrived.
  void BeginFrame() override;
  // Sends what the frame has queued.
  void EndFrame() override { Flush(); }
  // While stopped, whatever arrives waits.
  void SetMessageQueueRunning(bool running) { queueRunning_ = running; }

  // Connection. The name at the time of connecting is the id by which friends find this player.
  void Connect(const std::string& gameVersion);
  void Reconnect();
  void Disconnect();
  bool HasServer() const { return transport_ != nullptr; }
  bool IsConnecting() const { return state_ == State::Connecting; }
  bool IsConnected() const { return state_ == State::Connected; }
  DisconnectCause LastDisconnectCause() const { return cause_; }
  // How long the service had said nothing when the connection was last lost.
  double SilenceBeforeLoss() const { return silence_; }
  // How long it has said nothing so far, not even a sign of life.
  double SecondsSinceHeard() const { return transport_ ? transport_->SecondsSinceHeard() : 0; }
  void SetPlayerName(const std::string& name);
  const std::string& UserId() const { return userId_; }

  // Lobby.
  void JoinLobby();
  bool InLobby() const { return inLobby_; }
  int CountOfPlayers() const { return lobby_.players; }
  const std::vector<RoomInfo>& RoomList() const { return lobby_.rooms; }
  void FindFriends(const std::vector<std::string>& ids);
  // Empties the friend list and tells the listeners, asking the service nothing.
  void ClearFriends() { On(Protocol::Friends{}); }
  // Empty until the first look-up has been answered.
  const std::optional<std::vector<FriendInfo>>& Friends() const { return friends_; }

  // Rooms. An empty name has the service choose one.
  void CreateRoom(const std::string& name, const RoomOptions& options);
  void JoinRoom(const std::string& name);
  void JoinRandomRoom();
  // Takes back the place that this client held when its connection was lost.
  void RejoinRoom(const std::string& name);
  void LeaveRoom();
  bool InRoom() const { return inRoom_; }
  // The room that this client is in or, after a lost connection, was in.
  const RoomInfo& CurrentRoom() const { return room_; }
  const std::vector<RoomPlayer>& Players() const { return players_; }
  const RoomPlayer* FindPlayer(int id) const;
  int LocalPlayerId() const { return localId_; }
  int MasterClientId() const { return masterId_; }
  bool IsMasterClient() const { return inRoom_ && masterId_ == localId_; }
  // These two are the master's; on another peer they do nothing.
  void SetRoomOpen(bool open);
  void SetMasterClient(int id);

  // The number that goes into the envelope of each message.
  void SetTurnSource(std::function<int()> source) { turnSource_ = std::move(source); }
  // The message that is being run, if any.
  const Message* CurrentMessage() const { return current_; }

  // What `answer` sends goes to the sender of the current message alone.
  void Answer(const std::function<void()>& answer);
  // Has `ask` send requests to the master, and puts the messages that follow in step with his answer:
  // those it already reflects are dropped, the others wait until EndCatchUp.
  void CatchUp(const std::function<void()>& ask);
  void EndCatchUp();
  bool IsCatchingUp() const { return catchUp_.has_value(); }
  // After a return: what this client sent that never reached the service, oldest first.
  std::vector<Message> TakeUndelivered() { return std::exchange(undelivered_, {}); }
  void Resend(Message message);

 private:
  friend class NetworkIdentity;
  friend class RoomListener;

  enum class State { Disconnected, Connecting, Connected };

  struct Sent {
    std::uint32_t serial;
    Message message;
  };

  struct Gap {
    std::uint32_t request;  // serial of the packet that asks
    std::vector<Message> held;
  };

  // True when this peer is among those addressed.
  bool Post(Message& message);
  void Flush();
  void Transmit(std::vector<Message> messages);
  void Request(const Protocol::Request& request);
  void RequestRoom(const Protocol::Request& request);
  void Dispatch(const TransportEvent& event);
  void Drop(DisconnectCause cause);
  void ForgetRoom();
  void Sort(const Message& message);
  void Deliver(const Message& message);
  void Run(const Message& message, const std::function<void(const Message&)>& receiver);
  void SwitchMaster(int id);
  void Notify(const std::function<void(RoomListener&)>& callback);
  RoomPlayer* Player(int id);

  void On(const Protocol::Welcome& welcome);
  void On(const Protocol::Refused& refused);
  void On(const Protocol::Lobby& lobby);
  void On(const Protocol::LobbyChanged& changed);
  void On(const Protocol::Friends& friends);
  void On(const Protocol::Joined& joined);
  void On(const Protocol::PlayerChanged& changed);
  void On(const Protocol::PlayerLeft& left);
  void On(const Protocol::RoomChanged& changed);
  void On(const Protocol::Relayed& relayed);
  void On(const Protocol::Confirmed& confirmed);

  std::unique_ptr<ClientTransport> transport_;
  State state_ = State::Disconnected;
  DisconnectCause cause_ = DisconnectCause::NoServer;
  double silence_ = 0;
  bool queueRunning_ = true;
  std::deque<TransportEvent> inbox_;
  std::deque<std::function<void(RoomListener&)>> pendingCallbacks_;
  std::string gameVersion_, userId_, playerName_;

  bool inLobby_ = false;
  Protocol::Lobby lobby_;
  std::optional<std::vector<FriendInfo>> friends_;

  bool inRoom_ = false;
  bool entering_ = false;
  RoomInfo room_;
  std::vector<RoomPlayer> players_;
  int localId_ = 0;
  int masterId_ = 0;
  std::string secret_;

  std::vector<Message> outbox_;
  std::deque<Sent> unconfirmed_;
  std::vector<Message> undelivered_;
  std::uint32_t serial_ = 0;
  std::uint32_t confirmed_ = 0;
  std::optional<Gap> catchUp_;
  const Message* current_ = nullptr;
  int answering_ = 0;
  std::function<int()> turnSource_;

  std::vector<RoomListener*> listeners_;
  std::map<std::uint8_t, NetworkIdentity*> identities_;
};
