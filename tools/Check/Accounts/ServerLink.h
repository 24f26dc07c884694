#pragma once

#include <memory>
#include <string>

#include "Check/LocalServer.h"
#include "Platform/Net/Http.h"
#include "Platform/Net/RoomClient.h"

// Gives the running world the server's settings, and HTTP and mail clients that a headless game waits for.
void UseAccountsOf(const LocalServer& server);
// The same, and a client of its rooms as well.
void UseAllOf(const LocalServer& server);

// Somebody at another device, who talks to the server without a game of his own. He borrows the clock and the
// HTTP client of `game`, which must be using that server, and throws std::runtime_error when refused.
class Stranger {
 public:
  Stranger(Sandbox& game, std::string name, int avatar = 1, const std::string& country = "NO");

  void ScoreInTheWorld(int total);
  void Connect();
  // With no name of its own, as a room for friends is.
  void OpenRoom(int places);
  RoomClient& Rooms() { return *rooms_; }

 private:
  std::string Ask(const std::string& resource, HttpFields form);
  void Await(const std::function<bool()>& condition);

  Sandbox& game_;
  std::string name_;
  std::shared_ptr<RoomClient> rooms_;
};
