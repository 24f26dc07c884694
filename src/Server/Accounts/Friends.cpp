/*
 * Keeps each account's friend list and lists recently seen players. Requests are tied to an
 * account through Caller, and the database does the filtering and sorting. Ids leave as text under
 * the name _id.
 */
#include "Platform/Net/Limits.h"
#include "Server/Accounts/AccountService.h"

using namespace AccountProtocol;

namespace {

constexpr std::int64_t kMostPlayersListed = 200;

}  // namespace

AccountService::Json AccountService::GetFriends(const ApiCall& call) {
  return database_.Run(
      "SELECT CAST(id AS TEXT) AS _id, avatar, country, name FROM friends JOIN accounts ON id = friend "
      "WHERE account = ? ORDER BY friends.rowid",
      {Caller(call)});
}

AccountService::Json AccountService::AddFriend(const ApiCall& call) {
  const Id account = Caller(call);
  const Json found = database_.Run("SELECT id FROM accounts WHERE name = ?", {call.Text("friend")});
  if (found.empty()) throw Refused{kNoSuchProfile};
  const Id other = found[0]["id"];
  if (other == account) throw Refused{kOwnName};
  // Leaves out the friend being added, so adding someone again to a full list is not refused. With
  // a limit of 3, two others let the insert through and three do not.
  const Json others =
      database_.Run("SELECT friend FROM friends WHERE account = ? AND friend <> ?", {account, other});
  if (others.size() >= NetLimits::kFriends) throw Refused{kTooManyFriends};
  database_.Run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {account, other});
  return Done();
}

AccountService::Json AccountService::DeleteFriend(const ApiCall& call) {
  database_.Run(
      "DELETE FROM friends WHERE account = ? AND friend IN (SELECT id FROM accounts WHERE name = ?)",
      {Caller(call), call.Argument(1)});
  // A name that matches nobody deletes no rows and gets the same answer.
  return Done();
}

AccountService::Json AccountService::GetConnectedPlayers(const ApiCall& call) {
  Caller(call);
  // The argument is in minutes: at time 1000000, 5 gives 999700. A span reaching back before 0 is
  // cut to 0 in the query.
  const std::int64_t since = options_.now() - 60 * ApiCall::ToNumber(call.Argument(1));
  return database_.Run(
      "SELECT CAST(id AS TEXT) AS _id, name, country, avatar FROM accounts "
      "WHERE seen > max(?, 0) ORDER BY seen DESC, id LIMIT ?",
      {since, kMostPlayersListed});
}
