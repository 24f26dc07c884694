#include "Platform/Net/Limits.h"
#include "Server/Accounts/AccountService.h"
#include "Server/Accounts/Names.h"

using namespace AccountProtocol;

namespace {

constexpr std::int64_t kMostAccountsRanked = 100;
constexpr size_t kBoardNameBytes = 64;
constexpr size_t kShortestDeviceKey = 32;
// A report adds one match's points to the total; no match scores nearly this many.
constexpr std::int64_t kMostPointsInAMatch = 1000;
constexpr std::int64_t kBoardsPerPlayer = 4;
// Past this many rows in all, the lowest scores go, the oldest first among equals.
constexpr std::int64_t kMostWorldRows = 100'000;

void RequireThisGame(const std::string& name) {
  if (name != kGame) throw Refused{kNotFound};
}

// A player with no account has no name; any other follows the rules of account names.
std::string ShownName(const ApiCall& call) {
  const std::string& name = call.Text("name", NetLimits::kNameBytes);
  if (!name.empty() && !Names::Fits(name, kNameCharacters)) throw Refused{kBadName};
  return name;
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
// down, and each report may add at most one match's points. Reports are spaced out for each address and
// device, and new devices and boards for each address.
AccountService::Json AccountService::SetWorldScore(const ApiCall& call) {
  RequireApiKey(call);
  if (call.Text("key").size() < kShortestDeviceKey) throw Refused{kBadRequest};
  const std::string& board = call.Text("board", kBoardNameBytes);
  const std::string player = PlayerIdOf(call.Text("key"));
  const std::string name = ShownName(call);
  const std::int64_t score = call.Number("score");
  Take(postsOfAddress_, call.From());
  Take(postsOfPlayer_, player);
  const std::optional<std::int64_t> before = WorldScoreBefore(board, player);
  if (score > before.value_or(0) + kMostPointsInAMatch) throw Refused{kBadRequest};
  if (!before) AdmitWorldRow(board, player, call);
  database_.Run(
      "INSERT INTO world_scores VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE "
      "SET name = ?3, score = max(score, ?4), reported = iif(?4 > score, ?5, reported)",
      {board, player, name, score, options_.now()});
  TrimWorldBoards();
  return Done();
}

std::optional<std::int64_t> AccountService::WorldScoreBefore(const std::string& board,
                                                             const std::string& player) {
  const Json own =
      database_.Run("SELECT score FROM world_scores WHERE board = ? AND player = ?", {board, player});
  return own.empty() ? std::nullopt : std::optional(own[0]["score"].get<std::int64_t>());
}

// A new row counts against the address's allowance for new devices or boards, and a device's boards are few.
void AccountService::AdmitWorldRow(const std::string& board, const std::string& player, const ApiCall& call) {
  const std::int64_t boards =
      database_.Run("SELECT count(*) AS n FROM world_scores WHERE player = ?", {player}).at(0)["n"];
  if (boards >= kBoardsPerPlayer) throw Refused{kTooManyAttempts};
  if (boards == 0) Take(newPlayersOfAddress_, call.From());
  if (database_.Run("SELECT 1 FROM world_scores WHERE board = ? LIMIT 1", {board}).empty())
    Take(newBoardsOfAddress_, call.From());
}

void AccountService::TrimWorldBoards() {
  const std::int64_t rows = database_.Run("SELECT count(*) AS n FROM world_scores").at(0)["n"];
  if (rows <= kMostWorldRows) return;
  database_.Run(
      "DELETE FROM world_scores WHERE rowid IN (SELECT rowid FROM world_scores ORDER BY score, reported "
      "LIMIT ?)",
      {rows - kMostWorldRows});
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
