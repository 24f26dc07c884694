#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "Platform/Net/Transport.h"

inline constexpr std::uint16_t kDefaultRoomPort = 7654;

// Connects to `address`, written "host" or "host:port", from the local IPv4 address `from` when one is
// given. Null when it is empty or malformed.
std::unique_ptr<ClientTransport> MakeEnetClient(const std::string& address, const std::string& from = "");

class EnetServer : public ServerTransport {
 public:
  // Port 0 takes any free port. One address holds at most `peersPerAddress` connections, those still being
  // made among them; any more it asks for go unanswered. Throws std::runtime_error when the address cannot be
  // listened on.
  static std::unique_ptr<EnetServer> Listen(const std::string& host, std::uint16_t port,
                                            std::size_t peersPerAddress);

  virtual std::uint16_t Port() const = 0;
  // Sends what is queued, then sleeps until a datagram arrives or `limit` has passed.
  virtual void Wait(std::chrono::milliseconds limit) = 0;
};
