#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Packet = std::vector<std::uint8_t>;
using ConnectionId = std::uint64_t;

struct TransportEvent {
  enum class Kind { Connected, Received, Disconnected };
  Kind kind = Kind::Received;
  ConnectionId connection = 0;  // on the server's side only
  Packet packet;
  std::string address;  // where a new connection comes from, on the server's side only
};

// One connection to the room service. Packets arrive whole, once and in order, or the connection ends.
class ClientTransport {
 public:
  virtual ~ClientTransport() = default;
  // Answered by Connected or Disconnected.
  virtual void Connect() = 0;
  // Delivers what was sent, then hangs up. No event follows.
  virtual void Disconnect() = 0;
  virtual void Send(const Packet& packet) = 0;
  virtual std::optional<TransportEvent> Poll() = 0;
  // How long the line has brought nothing, not even a sign of life, as far as the last Poll could tell.
  virtual double SecondsSinceHeard() const { return 0; }
};

// The service's side of every connection. Ids are never used twice.
class ServerTransport {
 public:
  virtual ~ServerTransport() = default;
  // Delivers what was sent, then hangs up. No event follows.
  virtual void Disconnect(ConnectionId connection) = 0;
  virtual void Send(ConnectionId connection, const Packet& packet) = 0;
  virtual std::optional<TransportEvent> Poll() = 0;
  // The bytes sent to the connection that it has not yet taken.
  virtual std::size_t Unsent(ConnectionId /*connection*/) const { return 0; }
};
