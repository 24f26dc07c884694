#pragma once

#include <string>

#include "Check/LocalServer.h"
#include "Platform/Net/Http.h"

// Asks a local server's accounts as any program could, without a game, from a loopback address of its
// choosing (all of 127.0.0.0/8 reaches the server). Every request opens a connection of its own; one that
// gets no answer within `patience` has status 0.
class PlainClient {
 public:
  explicit PlainClient(const LocalServer& server, std::string from = "127.0.0.1",
                       std::chrono::seconds patience = std::chrono::seconds(15));

  HttpReply Get(const std::string& path) const;
  HttpReply Post(const std::string& path, const HttpFields& form) const;
  HttpReply Put(const std::string& path, const std::string& json) const;

  // With the server's API key and a salt of its own; the password is the name. The token, or empty; `reply`,
  // when given, gets the answer.
  std::string SignUp(const std::string& name, const std::string& email, HttpReply* reply = nullptr) const;
  // The token, or empty. `reply`, when given, gets the login's answer.
  std::string LogIn(const std::string& email, const std::string& password, HttpReply* reply = nullptr) const;

 private:
  HttpReply Send(const std::string& method, const std::string& path, const std::string& body,
                 const char* type) const;

  const LocalServer& server_;
  std::string from_;
  std::chrono::seconds patience_;
};
