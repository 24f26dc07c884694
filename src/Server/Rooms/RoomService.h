#pragma once

#include <map>
#include <random>

#include "Platform/Net/Limits.h"
#include "Server/Rooms/LobbyBoard.h"
#include "Server/Rooms/ServedRoom.h"

// What one address may hold at once: far more than a household plays with, far less than the service.
struct RoomLimits {
  int connectionsPerAddress = 32;
  int roomsPerAddress = 8;
};

// The realtime multiplayer service: connections, the lobby and the rooms. It knows no rule of the game.
class RoomService {
 public:
  // Only clients that connect with `gameVersion` are let in.
  RoomService(ServerTransport& transport, std::string gameVersion, unsigned seed = 0, RoomLimits limits = {});

  // Handles everything that has arrived. `now` is in seconds, on any clock that never goes back.
  void Update(double now);

  std::size_t RoomCount() const { return rooms_.size(); }
  std::size_t ConnectionCount() const { return clients_.size(); }

 private:
  class Allowance {
   public:
    explicit Allowance(double perSecond) : perSecond_(perSecond) {}
    bool Spend(double amount, double now);

   private:
    double perSecond_;
    double spentUntil_ = -NetLimits::kBurstSeconds;
  };

  struct Client {
    ConnectionId connection = 0;
    std::string address;
    double connectedAt = 0;
    bool greeted = false;
    bool inLobby = false;
    bool listSent = false;  // the whole lobby, after which it is sent what changed
    LobbyBoard::Version seen = 0;
    std::string userId, name;
    ServedRoom* room = nullptr;
    Allowance packets{NetLimits::kPacketsPerSecond};
    Allowance bytes{NetLimits::kBytesPerSecond};
  };

  void Dispatch(const TransportEvent& event);
  void Accept(ConnectionId connection, const std::string& address);
  void Receive(Client& client, const Packet& packet);
  void Expel(ConnectionId connection, std::string_view reason);
  void Forget(ConnectionId connection);
  void Tidy();
  void ExpelSilent();
  void SendLobby();
  void SendLobby(Client& client, std::map<LobbyBoard::Version, std::pair<Packet, LobbyBoard::Version>>& made);
  std::vector<RoomInfo> ListedRooms() const;
  int GreetedCount() const;
  void Send(const Client& client, const Protocol::Event& event);
  void Refuse(const Client& client, Refusal reason) { Send(client, Protocol::Refused{reason}); }
  void Enter(Client& client, ServedRoom& room);
  ServedRoom* FindRoom(const std::string& name);
  std::string UnusedRoomName();

  void On(Client& client, const Protocol::Hello& hello);
  void On(Client& client, const Protocol::JoinLobby& request);
  void On(Client& client, const Protocol::FindFriends& request);
  void On(Client& client, const Protocol::CreateRoom& request);
  void On(Client& client, const Protocol::JoinRoom& request);
  void On(Client& client, const Protocol::JoinRandomRoom& request);
  void On(Client& client, const Protocol::RejoinRoom& request);
  void On(Client& client, const Protocol::LeaveRoom& request);
  void On(Client& client, const Protocol::SetName& request);
  void On(Client& client, const Protocol::SetOpen& request);
  void On(Client& client, const Protocol::SetMaster& request);
  void On(Client& client, const Protocol::Relay& request);

  ServerTransport& transport_;
  std::string gameVersion_;
  std::mt19937 random_;
  RoomLimits limits_;
  double now_ = 0;
  double nextTidy_ = 0;
  std::map<ConnectionId, Client> clients_;
  std::map<std::string, ServedRoom> rooms_;
  LobbyBoard board_;
  std::size_t lobbyUnsent_ = 0;  // sent to the lobby's clients and not yet taken
  std::size_t lobbyTurn_ = 0;    // who is served first, so that a spent allowance falls on each in turn
};
