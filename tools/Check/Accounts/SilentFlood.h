#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "Check/LocalServer.h"

// On one thread until it is stopped: holds `perAddress` connections to a local server's accounts from each of
// `addresses` loopback addresses, says nothing on any of them, and opens another as soon as one is cut.
class SilentFlood {
 public:
  SilentFlood(const LocalServer& server, int addresses, int perAddress);
  ~SilentFlood();
  SilentFlood(const SilentFlood&) = delete;
  SilentFlood& operator=(const SilentFlood&) = delete;

  // The i-th address: 127.1.x.y.
  static std::string Address(int index);
  // How often the server cut or refused a connection.
  int Cuts() const { return cuts_; }
  // Connections open at the moment.
  int Holding() const { return holding_; }

 private:
  void Run(int addresses, int perAddress);

  const LocalServer& server_;
  std::atomic<bool> stop_ = false;
  std::atomic<int> cuts_ = 0;
  std::atomic<int> holding_ = 0;
  std::thread thread_;
};
