#pragma once

#include <sys/types.h>

#include <string>

#include "Check/Sandbox.h"

// The real varnelo-server, found beside the running program, on a free loopback port for as long as this
// object lives. Throws std::runtime_error when it does not come up.
class LocalServer {
 public:
  LocalServer() { Start(); }
  // With the mail settings of that file.
  explicit LocalServer(const std::filesystem::path& mailSettings);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // As a crash would. Start brings it back over the same data, on other ports.
  void Kill();
  void Start();
  // After Kill: starts again over the same data and on the same ports, as a host would.
  void Restart();
  bool IsRunning() const { return process_ != 0; }

  const std::filesystem::path& Data() const { return data_.Path(); }
  std::filesystem::path SettingsFile() const { return data_.Path() / "client-settings.json"; }
  const std::string& RoomAddress() const { return roomAddress_; }
  // Of the accounts, as "127.0.0.1".
  const std::string& Host() const { return host_; }
  int AccountsPort() const { return accountsPort_; }
  // That games must trust, in PEM.
  const std::string& Certificate() const { return certificate_; }
  double PeakMemoryMb() const;
  double MemoryMb() const;

 private:
  void Spawn(const std::string& port);
  void AwaitSettings();
  void Stop(int signal);
  double Status(const std::string& field) const;

  TemporaryFolder data_;
  pid_t process_ = 0;
  std::string roomAddress_;
  std::string host_;
  int accountsPort_ = 0;
  std::string certificate_;
};
