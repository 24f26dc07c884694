#pragma once

#include <optional>
#include <span>
#include <variant>

#include "Platform/Net/Message.h"
#include "Platform/Net/Room.h"
#include "Platform/Net/Transport.h"

// The packets between a client and the room service; docs/online-protocol.md gives their bytes.
namespace Protocol {

// Goes up with every change to the packets. Hello and Refused keep their bytes, so that a client of another
// version is always told why it is refused.
inline constexpr int kVersion = 2;
// Only games of the server's own version play together.
inline constexpr char kGameVersion[] = VARNELO_VERSION;

struct Hello {
  int protocol = kVersion;
  std::string gameVersion;
  std::string userId;
};
struct JoinLobby {};
struct FindFriends {
  std::vector<std::string> ids;
};
struct CreateRoom {
  std::string name;
  RoomOptions options;
};
struct JoinRoom {
  std::string name;
};
struct JoinRandomRoom {};
struct RejoinRoom {
  std::string name;
  std::string secret;
};
struct LeaveRoom {};
struct SetName {
  std::string name;
};
struct SetOpen {
  bool open = false;
};
struct SetMaster {
  int player = 0;
};
// The messages of one frame travel together, so that a lost connection never splits a change.
struct Relay {
  std::uint32_t serial = 0;
  std::vector<Message> messages;
};

// A packet's first byte is its position here: add at the end only.
using Request = std::variant<Hello, JoinLobby, FindFriends, CreateRoom, JoinRoom, JoinRandomRoom, RejoinRoom,
                             LeaveRoom, SetName, SetOpen, SetMaster, Relay>;

struct Welcome {};
struct Refused {
  Refusal reason = Refusal::BadRequest;
};
// The whole list, in the order of the rooms' names: sent on joining the lobby, and to a client that has
// fallen too far behind for the changes.
struct Lobby {
  int players = 0;
  std::vector<RoomInfo> rooms;
};
// What changed in the lobby since the last Lobby or LobbyChanged: rooms new or changed, and rooms no
// longer listed.
struct LobbyChanged {
  int players = 0;
  std::vector<RoomInfo> rooms;
  std::vector<std::string> gone;
};
struct Friends {
  std::vector<FriendInfo> friends;
};
struct Joined {
  RoomInfo room;
  std::vector<RoomPlayer> players;
  int you = 0;
  int master = 0;
  bool created = false;
  std::string secret;
  std::uint32_t confirmed = 0;  // the last Relay that the service had from this place
};
// A player came, changed his name, lost his connection or returned.
struct PlayerChanged {
  RoomPlayer player;
  int master = 0;
};
struct PlayerLeft {
  int player = 0;
  int master = 0;
};
struct RoomChanged {
  bool open = false;
  int master = 0;
};
struct Relayed {
  int sender = 0;
  std::vector<Message> messages;
};
// Marks where a client's own Relay falls in the room's order.
struct Confirmed {
  std::uint32_t serial = 0;
};

using Event = std::variant<Welcome, Refused, Lobby, Friends, Joined, PlayerChanged, PlayerLeft, RoomChanged,
                           Relayed, Confirmed, LobbyChanged>;

Packet Encode(const Request& request);
Packet Encode(const Event& event);

// Empty for a packet that is too long, cut short, beyond a limit or otherwise meaningless.
std::optional<Request> DecodeRequest(std::span<const std::uint8_t> packet);
std::optional<Event> DecodeEvent(std::span<const std::uint8_t> packet);

// The longest start of `name` that is valid UTF-8 and short enough to travel as a name.
std::string FitName(std::string_view name);

}  // namespace Protocol
