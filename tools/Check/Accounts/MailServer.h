#pragma once

#include <cstdio>
#include <nlohmann/json.hpp>

#include "Check/Sandbox.h"
#include "Server/Accounts/ServerIdentity.h"

// An independent SMTP server on loopback, which speaks TLS and wants a login.
class MailServer {
 public:
  static constexpr char kPassword[] = "Post4Pass9";

  MailServer();
  ~MailServer();

  // The mail settings that reach it, in a file as the game and the server both read it.
  std::filesystem::path SettingsFile() const { return folder_.Path() / "mail.json"; }
  // In order of arrival, each with its "from", "to", "headers" and "body".
  nlohmann::json Received() const;

 private:
  TemporaryFolder folder_;
  ServerIdentity identity_{folder_.Path(), "127.0.0.1"};
  FILE* input_ = nullptr;
};
