#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// Keeps count of the open connections of each address, and cuts those that outlive their deadline, so that a
// slow or stuck client costs one connection and never a thread for long.
class Gatekeeper {
 public:
  Gatekeeper(int mostPerAddress, std::chrono::milliseconds deadline);
  ~Gatekeeper();
  Gatekeeper(const Gatekeeper&) = delete;
  Gatekeeper& operator=(const Gatekeeper&) = delete;

  // Takes the socket in, or false when its address already holds its share.
  bool Admit(int socket, const std::string& address);
  // Before the socket is closed: after this the gatekeeper never touches it.
  void Release(int socket);

 private:
  using Clock = std::chrono::steady_clock;
  struct Connection {
    std::string address;
    Clock::time_point deadline;
  };

  void Watch(const std::stop_token& stop);

  const int mostPerAddress_;
  const std::chrono::milliseconds deadline_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::map<int, Connection> open_;
  std::map<std::string, int> perAddress_;
  std::uint64_t admitted_ = 0;
  std::jthread watcher_;
};
