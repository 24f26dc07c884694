#include "Server/Accounts/AccountService.h"

#include "Platform/Core/Crypto.h"
#include "Platform/Core/Log.h"

using namespace AccountProtocol;

namespace {

// Names are kept as they travel, in Base64. Times are seconds since 1970.
constexpr char kSchema[] = R"(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL UNIQUE,
  email TEXT NOT NULL UNIQUE,
  country TEXT NOT NULL,
  avatar INTEGER NOT NULL,
  salt TEXT NOT NULL,
  proof TEXT NOT NULL,
  reset_proof TEXT NOT NULL DEFAULT '',
  reset_until INTEGER NOT NULL DEFAULT 0,
  seen INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS tokens (
  digest TEXT PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE);
CREATE INDEX IF NOT EXISTS tokens_of_account ON tokens (account);
CREATE TABLE IF NOT EXISTS games (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL UNIQUE REFERENCES accounts ON DELETE CASCADE,
  login TEXT NOT NULL,
  score INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS devices (
  account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
  device TEXT NOT NULL,
  os_version TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS friends (
  account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
  friend INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
  PRIMARY KEY (account, friend));
CREATE TABLE IF NOT EXISTS world_scores (
  board TEXT NOT NULL,
  player TEXT NOT NULL,
  name TEXT NOT NULL,
  score INTEGER NOT NULL,
  reported INTEGER NOT NULL,
  PRIMARY KEY (board, player));
CREATE INDEX IF NOT EXISTS world_ranking ON world_scores (board, score DESC, reported);
CREATE TABLE IF NOT EXISTS server (id INTEGER PRIMARY KEY CHECK (id = 1), secret TEXT NOT NULL);
)";

HttpReply Refuse(const Refusal& refusal) {
  return {refusal.status, refusal.Body()};
}

}  // namespace

AccountService::AccountService(Options options)
    : options_(std::move(options)), database_(options_.database, kSchema) {
  database_.Run("INSERT OR IGNORE INTO server VALUES (1, ?)", {Crypto::ToHex(Crypto::RandomBytes(32))});
}

HttpReply AccountService::Answer(std::string_view method, std::string_view target, std::string_view body) {
  try {
    ApiCall call(method, target, body);
    const Json reply = Route(call);
    return {200, reply.is_null() ? "" : reply.dump()};
  } catch (const Refused& refused) {
    return Refuse(refused.refusal);
  } catch (const Database::Duplicate& duplicate) {
    return Refuse(std::string_view(duplicate.what()).ends_with("email") ? kEmailTaken : kNameTaken);
  } catch (const std::exception& fault) {
    Log::Error("A request failed: {}", fault.what());
    return Refuse(kServerFault);
  }
}

AccountService::Json AccountService::Route(ApiCall& call) {
  using Handler = Json (AccountService::*)(const ApiCall&);
  static constexpr std::pair<std::string_view, Handler> kRoutes[] = {
      {"GET api/login/*", &AccountService::GetSalt},
      {"POST api/login", &AccountService::LogIn},
      {"GET api/logout/*", &AccountService::LogOut},
      {"PUT api/password/*", &AccountService::ChangePassword},
      {"POST api/password/reset", &AccountService::ResetPassword},
      {"POST api/profil", &AccountService::CreateProfile},
      {"GET api/profil/*", &AccountService::GetProfile},
      {"PUT api/profil/*", &AccountService::ChangeProfile},
      {"POST api/profil/delete/*", &AccountService::DeleteProfile},
      {"POST api/device/*", &AccountService::AddDevice},
      {"GET api/friends/*/Varnelo", &AccountService::GetFriends},
      {"PUT api/friends/*", &AccountService::AddFriend},
      {"DELETE api/friends/*/Varnelo/*", &AccountService::DeleteFriend},
      {"GET api/users/*/Varnelo/*", &AccountService::GetConnectedPlayers},
      {"POST api/game/*", &AccountService::AddGame},
      {"GET api/game/*", &AccountService::GetGames},
      {"PUT api/game/*", &AccountService::SetGameScore},
      {"POST api/lb/*", &AccountService::GetAccountRanking},
      {"POST world/score", &AccountService::SetWorldScore},
      {"POST world/top", &AccountService::GetWorldBoard},
  };
  for (const auto& [pattern, handler] : kRoutes) {
    if (call.Matches(pattern)) return (this->*handler)(call);
  }
  throw Refused{kNotFound};
}

void AccountService::RequireApiKey(const ApiCall& call) const {
  // Digests, so that the time a comparison takes says nothing about the key.
  if (Crypto::Sha256(call.Text("apikey")) != Crypto::Sha256(options_.apiKey)) throw Refused{kWrongKey};
}
