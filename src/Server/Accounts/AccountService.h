#pragma once

#include <functional>

#include "Platform/Net/Mail.h"
#include "Server/Accounts/ApiCall.h"
#include "Server/Accounts/Database.h"

// Accounts, friends and the leaderboards: answers requests, from any thread, whatever carried them.
class AccountService {
 public:
  struct Options {
    std::filesystem::path database;
    std::string apiKey;
    std::function<bool(const MailMessage&)> sendMail;  // empty when the server has no mail account
    std::function<std::int64_t()> now = [] { return std::int64_t{std::time(nullptr)}; };
  };

  explicit AccountService(Options options);

  HttpReply Answer(std::string_view method, std::string_view target, std::string_view body);

 private:
  using Id = std::int64_t;
  using Json = nlohmann::json;  // null is an empty reply

  Json Route(ApiCall& call);
  static Json Done() { return {{"message", "Done"}}; }
  void RequireApiKey(const ApiCall& call) const;

  // Logins and passwords.
  Json GetSalt(const ApiCall& call);
  Json LogIn(const ApiCall& call);
  Json LogOut(const ApiCall& call);
  Json ChangePassword(const ApiCall& call);
  Json ResetPassword(const ApiCall& call);
  // The account whose token is the call's first argument.
  Id Caller(const ApiCall& call);
  std::string IssueToken(Id account);
  bool ProvePassword(Id account, const std::string& hash);

  // Profiles.
  Json CreateProfile(const ApiCall& call);
  Json GetProfile(const ApiCall& call);
  Json ChangeProfile(const ApiCall& call);
  Json DeleteProfile(const ApiCall& call);
  Json AddDevice(const ApiCall& call);

  // Other players.
  Json GetFriends(const ApiCall& call);
  Json AddFriend(const ApiCall& call);
  Json DeleteFriend(const ApiCall& call);
  Json GetConnectedPlayers(const ApiCall& call);

  // Scores.
  Json AddGame(const ApiCall& call);
  Json GetGames(const ApiCall& call);
  Json SetGameScore(const ApiCall& call);
  Json GetAccountRanking(const ApiCall& call);
  Json SetWorldScore(const ApiCall& call);
  Json GetWorldBoard(const ApiCall& call);

  Options options_;
  Database database_;
};
