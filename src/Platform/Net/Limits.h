#pragma once

#include <cstddef>

// Everything that the room service and its clients refuse to go beyond.
namespace NetLimits {

inline constexpr std::size_t kPacketBytes = 64 * 1024;
inline constexpr std::size_t kNameBytes = 128;  // players, rooms, versions, messages
inline constexpr std::size_t kTextBytes = 1024;
inline constexpr std::size_t kArguments = 8;
inline constexpr std::size_t kListItems = 1024;
inline constexpr std::size_t kFriends = 200;
inline constexpr std::size_t kListedRooms = 200;

inline constexpr int kRoomPlayers = 5;
inline constexpr int kPlayerTtlMs = 60000;
// The longest that the service and its clients take to find a silent line dead. A place is kept for
// kPlayerTtlMs from then.
inline constexpr int kDeadLineMs = 10000;
inline constexpr std::size_t kRooms = 1000;
inline constexpr std::size_t kConnections = 2000;

// A connection earns an allowance at these rates and can save up kBurstSeconds of it.
inline constexpr double kPacketsPerSecond = 100;
inline constexpr double kBytesPerSecond = 64 * 1024;
inline constexpr double kBurstSeconds = 5;
inline constexpr double kGreetingSeconds = 10;

// How often one peer may repeat a message that is costly to answer: so many at once, then one in a while.
inline constexpr int kRepeats = 3;
inline constexpr double kRepeatSeconds = 1;

inline constexpr std::size_t kUnsentBytes = 2 * 1024 * 1024;  // queued for a connection that does not read
inline constexpr std::size_t kWaitingPackets = 4096;          // in a client's paused queue
inline constexpr std::size_t kWaitingMessages = 4096;         // unconfirmed, or held during a return

}  // namespace NetLimits
