#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RoomOptions {
  int maxPlayers = 2;
  bool visible = true;
  bool open = true;
  int playerTtlMs = 60000;  // how long the place of a player who lost his connection is held
};

// A room as the lobby lists it.
struct RoomInfo {
  std::string name;
  int playerCount = 0;
  int maxPlayers = 0;
  bool open = false;
  bool visible = false;

  bool IsFull() const { return playerCount >= maxPlayers; }
  bool operator==(const RoomInfo&) const = default;
};

struct RoomPlayer {
  int id = 0;  // his place, from 1 to the room's maximum: the lowest that was free when he joined
  std::string name;
  bool away = false;
};

// The answer to a friend look-up. A player's id is the name he connected with.
struct FriendInfo {
  std::string id;
  bool online = false;
  bool inRoom = false;
  std::string room;
};

// Why the service turned a request down.
enum class Refusal : std::uint8_t {
  NotConnected,
  WrongVersion,
  ServerFull,
  NameTaken,
  NoSuchRoom,
  RoomFull,
  RoomClosed,
  PlaceLost,
  BadRequest,
};

enum class DisconnectCause : std::uint8_t { NoServer, Unreachable, Lost, WrongVersion, ServerFull };
