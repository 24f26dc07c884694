#pragma once

#include "Platform/Net/Room.h"

class RoomClient;

// The room client's callbacks, each made after its own handling. Derive from it and call Listen.
class RoomListener {
 public:
  RoomListener() = default;
  virtual ~RoomListener();
  RoomListener(const RoomListener&) = delete;
  RoomListener& operator=(const RoomListener&) = delete;

  // Lasts until either of the two is destroyed.
  void Listen(RoomClient& client);

  virtual void OnCreatedRoom() {}
  virtual void OnJoinedRoom() {}
  // A creation, a join or a return was turned down.
  virtual void OnRoomRefused(Refusal /*reason*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnRemotePlayerConnected(const RoomPlayer& /*player*/) {}
  // He left, or stayed away until his place was given up.
  virtual void OnRemotePlayerDisconnected(const RoomPlayer& /*player*/) {}
  // He lost his connection, or came back.
  virtual void OnRemotePlayerAwayChanged(const RoomPlayer& /*player*/) {}
  virtual void OnMasterClientSwitched() {}
  // A connection that was up has ended.
  virtual void OnConnectionFail(DisconnectCause /*cause*/) {}
  virtual void OnUpdatedFriendList() {}

 private:
  friend class RoomClient;
  RoomClient* client_ = nullptr;
};
