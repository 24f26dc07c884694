#include "Check/Accounts/SilentFlood.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

constexpr int kLookMs = 100;

// A connection under way or open, or -1 once it has been cut.
int Open(const LocalServer& server, const std::string& from) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  if (socket < 0) return -1;
  sockaddr_in own{.sin_family = AF_INET};
  sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(server.AccountsPort()))};
  inet_pton(AF_INET, from.c_str(), &own.sin_addr);
  inet_pton(AF_INET, server.Host().c_str(), &to.sin_addr);
  if (bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
      (connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)) {
    close(socket);
    return -1;
  }
  return socket;
}

}  // namespace

SilentFlood::SilentFlood(const LocalServer& server, int addresses, int perAddress)
    : server_(server), thread_([this, addresses, perAddress] { Run(addresses, perAddress); }) {}

SilentFlood::~SilentFlood() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

std::string SilentFlood::Address(int index) {
  return fmt::format("127.1.{}.{}", index / 200, 1 + index % 200);
}

void SilentFlood::Run(int addresses, int perAddress) {
  std::vector<pollfd> sockets(static_cast<size_t>(addresses * perAddress), pollfd{.fd = -1});
  while (!stop_) {
    int holding = 0;
    for (size_t i = 0; i < sockets.size(); ++i) {
      if (sockets[i].fd < 0)
        sockets[i] = {.fd = Open(server_, Address(int(i) / perAddress)), .events = POLLIN};
      holding += sockets[i].fd >= 0;
    }
    holding_ = holding;
    poll(sockets.data(), sockets.size(), kLookMs);
    for (pollfd& watched : sockets) {
      char byte = 0;
      if (watched.fd < 0 || !(watched.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      if (recv(watched.fd, &byte, 1, 0) > 0) continue;
      close(watched.fd);
      watched.fd = -1;
      ++cuts_;
    }
  }
  for (const pollfd& watched : sockets) {
    if (watched.fd >= 0) close(watched.fd);
  }
}
