#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>

#include "Platform/Net/Mail.h"
#include "Server/Accounts/ApiCall.h"
#include "Server/Accounts/Database.h"
#include "Server/Accounts/SlowHash.h"
#include "Server/Accounts/Throttle.h"

// Accounts, friends and the leaderboards: answers requests, from any thread, whatever carried them. Failed
// logins, sign-ups, password changes and resets are spaced out for each client's address, and logins, changes
// and resets for each account as well. An address that has logged in to an account before has an allowance of
// its own for that account's logins; all other addresses share one. Reset mails go out after the answer,
// which is the same for any address.
class AccountService {
 public:
  struct Options {
    std::filesystem::path database;
    std::string apiKey;
    std::function<bool(const MailMessage&)> sendMail;  // empty when the server has no mail account
    std::function<std::int64_t()> now = [] { return std::int64_t{std::time(nullptr)}; };
  };

  explicit AccountService(Options options);
  // Sends the reset mails still waiting.
  ~AccountService();
  AccountService(const AccountService&) = delete;
  AccountService& operator=(const AccountService&) = delete;

  // `from` is the client's address.
  HttpReply Answer(std::string_view method, std::string_view target, std::string_view body,
                   std::string_view from = "");

 private:
  using Id = std::int64_t;
  using Json = nlohmann::json;  // null is an empty reply

  Json Route(ApiCall& call);
  static Json Done() { return {{"message", "Done"}}; }
  void RequireApiKey(const ApiCall& call) const;
  void Migrate();
  // Refuses the attempt when the key must still wait, and counts it otherwise.
  void Take(Throttle& throttle, const std::string& key);

  // Logins and passwords.
  Json GetSalt(const ApiCall& call);
  Json LogIn(const ApiCall& call);
  Json LogOut(const ApiCall& call);
  Json ChangePassword(const ApiCall& call);
  Json ResetPassword(const ApiCall& call);
  // The account whose token is the call's first argument.
  Id Caller(const ApiCall& call);
  std::string IssueToken(Id account);
  bool ProvePassword(Id account, const std::string& hash, SlowHash::Prover prover);
  bool ProvePasswordAlone(Id account, const ApiCall& call, SlowHash::Prover prover);
  // The same, spaced out for the e-mail address and the client's address.
  bool ProvePasswordOf(const std::string& email, Id account, const ApiCall& call);
  // Under which the account's failed logins from the call's address are counted.
  std::string LoginKey(const std::string& email, Id account, const ApiCall& call);
  void RememberPlace(Id account, const ApiCall& call);
  void MailTemporaryPassword(const std::string& email, std::int64_t until);
  void SendMails(const std::stop_token& stop);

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
  Json GetAccountRanking(const ApiCall& call);
  Json SetWorldScore(const ApiCall& call);
  // Empty for a player not yet on the board.
  std::optional<std::int64_t> WorldScoreBefore(const std::string& board, const std::string& player);
  void AdmitWorldRow(const std::string& board, const std::string& player, const ApiCall& call);
  void TrimWorldBoards();
  Json GetWorldBoard(const ApiCall& call);

  Options options_;
  Database database_;
  Throttle loginsOfEmail_, loginsOfAddress_, signUpsOfAddress_, resetsOfEmail_, resetsOfAddress_;
  Throttle changesOfAccount_, changesOfAddress_;
  Throttle postsOfAddress_, postsOfPlayer_, newPlayersOfAddress_, newBoardsOfAddress_;
  OneAtATime provingForAddress_;

  std::mutex mailMutex_;
  std::condition_variable_any mailWaiting_;
  std::deque<std::function<void()>> mails_;
  std::jthread postman_;  // last, so that it ends first
};
