#pragma once

#include <sys/types.h>

#include <string>

#include "Check/Sandbox.h"

// The real varnelo-server, found beside the running program, on a free loopback port for as long as this
// object lives. Throws std::runtime_error when it does not come up.
class LocalServer {
 public:
  LocalServer();
  ~LocalServer() { Stop(); }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  std::filesystem::path SettingsFile() const { return data_.Path() / "client-settings.json"; }
  const std::string& RoomAddress() const { return roomAddress_; }
  double PeakMemoryMb() const;

 private:
  void Start();
  void Stop();

  TemporaryFolder data_;
  pid_t process_ = 0;
  std::string roomAddress_;
};
