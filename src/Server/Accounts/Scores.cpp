#include "Platform/Net/Limits.h"
#include "Server/Accounts/AccountService.h"

using namespace AccountProtocol;

namespace {

constexpr std::int64_t kMostAccountsRanked = 100;
constexpr size_t kBoardNameBytes = 64;
constexpr size_t kShortestDeviceKey = 32;

void RequireThisGame(const std::string& name) {
  if (name != kGame) throw Refused{kNotFound};
}

}  // namespace

// An account's score starts at 0 and no request changes it: the games report their points to the world
// leaderboard, which is kept by device.
AccountService::Json AccountService::AddGame(const ApiCall& call) {
  const Id account = Caller(call);
  RequireThisGame(call.Text("name"));
  if (call.Number("score") != 0) throw Refused{kBadRequest};
  database_.Run("INSERT OR IGNORE INTO games (account, login, score) VALUES (?, ?, ?)",
                {account, call.Text("login"), call.Number("score")});
  return Done();
}

AccountService::Json AccountService::GetGames(const ApiCall& call) {
  return database_.Run(
      "SELECT CAST(id AS TEXT) AS _id, CAST(account AS TEXT) AS userid, ? AS name, login, score, 0 AS __v "
      "FROM games WHERE account = ?",
      {kGame, Caller(call)});
}

AccountService::Json AccountService::GetAccountRanking(const ApiCall& call) {
  Caller(call);
  RequireThisGame(call.Text("game"));
  Json ranking = Json::array();
  for (Json& row : database_.Run("SELECT CAST(games.id AS TEXT) AS game, CAST(score AS TEXT) AS points, "
                                 "CAST(account AS TEXT) AS _id, name, country, avatar "
                                 "FROM games JOIN accounts ON accounts.id = account WHERE ?1 IN ('', "
                                 "country) ORDER BY score DESC, account LIMIT ?2",
                                 {call.Text("country"), std::min(call.Number("nb"), kMostAccountsRanked)})) {
    Json entry{{"_id", row["game"]}, {"score", row["points"]}};
    row.erase("game");
    row.erase("points");
    entry["userid"] = std::move(row);
    ranking.push_back(std::move(entry));
  }
  return ranking;
}

// A player's id is a digest of his device's key, so only that device can change his score. It never goes
// down.
AccountService::Json AccountService::SetWorldScore(const ApiCall& call) {
  RequireApiKey(call);
  if (call.Text("key").size() < kShortestDeviceKey) throw Refused{kBadRequest};
  database_.Run(
      "INSERT INTO world_scores VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE "
      "SET name = ?3, score = max(score, ?4), reported = iif(?4 > score, ?5, reported)",
      {call.Text("board", kBoardNameBytes), PlayerIdOf(call.Text("key")),
       call.Text("name", NetLimits::kNameBytes), call.Number("score"), options_.now()});
  return Done();
}

AccountService::Json AccountService::GetWorldBoard(const ApiCall& call) {
  RequireApiKey(call);
  const std::string& board = call.Text("board", kBoardNameBytes);
  const Json own = database_.Run("SELECT score FROM world_scores WHERE board = ? AND player = ?",
                                 {board, call.Text("player")});
  return {
      {"own", own.empty() ? Json(0) : own[0]["score"]},
      {"rows",
       database_.Run("SELECT player, name, score, datetime(reported, 'unixepoch') AS date FROM world_scores "
                     "WHERE board = ? ORDER BY score DESC, reported LIMIT ?",
                     {board, std::int64_t{kBoardRows}})}};
}
