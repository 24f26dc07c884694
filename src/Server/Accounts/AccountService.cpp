/*
 * Answers the HTTP calls for accounts, friends, games and world scores from one SQL database.
 * Answer wraps a request in an ApiCall, Route picks the handler by method and path, and the
 * handler's Json becomes the body of the reply. Refusals travel as exceptions, which Answer turns
 * into error replies, and Take throws one when a throttle asks for a wait. The constructor applies
 * the schema, makes sure that there is a server secret and runs Migrate, while a background thread
 * runs SendMails until the destructor asks it to stop.
 */
#include "Server/Accounts/AccountService.h"

#include <fmt/format.h>

#include "Platform/Core/Crypto.h"
#include "Platform/Core/Log.h"
#include "Server/Accounts/Names.h"
#include "Server/Accounts/SlowHash.h"

using namespace AccountProtocol;

namespace {

// Names are kept as they travel, in Base64, and beside them the key under which no two may be alike. Times
// are seconds since 1970.
constexpr char kSchema[] = R"(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL UNIQUE,
  name_key TEXT,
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
  account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
  used INTEGER NOT NULL DEFAULT 0);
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
CREATE INDEX IF NOT EXISTS world_players ON world_scores (player);
CREATE TABLE IF NOT EXISTS known_places (
  account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
  place TEXT NOT NULL,
  seen INTEGER NOT NULL,
  PRIMARY KEY (account, place));
CREATE TABLE IF NOT EXISTS server (id INTEGER PRIMARY KEY CHECK (id = 1), secret TEXT NOT NULL);
)";

// The file's version, since which the names' keys hold their look-alike skeletons.
constexpr std::int64_t kLookAlikeKeys = 1;

// Lengths are in seconds, as the stored times are, so kDay is 24 * 60 * 60 = 86400.
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

// A wrong-password flood gets a few answers a minute for one account, fewer and fewer; the right password,
// tried once the wait is over, still opens it.
constexpr Throttle::Rule kLoginsOfEmail{
    .free = 3, .firstWait = 1, .longestWait = 5 * kMinute, .memory = kHour};
// Room for the players behind one address, who all mistype now and then.
constexpr Throttle::Rule kLoginsOfAddress{
    .free = 20, .firstWait = 1, .longestWait = 5 * kMinute, .memory = kHour};
constexpr Throttle::Rule kSignUpsOfAddress{
    .free = 20, .firstWait = kMinute, .longestWait = kHour, .memory = kHour};
constexpr Throttle::Rule kResetsOfAddress{
    .free = 5, .firstWait = kMinute, .longestWait = kHour, .memory = kHour};
constexpr Throttle::Rule kChangesOfAccount{
    .free = 3, .firstWait = kMinute, .longestWait = kHour, .memory = kHour};
constexpr Throttle::Rule kChangesOfAddress{
    .free = 10, .firstWait = kMinute, .longestWait = kHour, .memory = kHour};
// A device reports once a match; a few reports at once leave room for a family's devices behind one address.
constexpr Throttle::Rule kPostsOfAddress{.free = 20, .firstWait = 1, .longestWait = kMinute, .memory = kHour};
constexpr Throttle::Rule kPostsOfPlayer{
    .free = 5, .firstWait = 10, .longestWait = 10 * kMinute, .memory = kHour};
constexpr Throttle::Rule kNewPlayersOfAddress{
    .free = 20, .firstWait = kMinute, .longestWait = kHour, .memory = kDay};
// The first and the longest wait are both a day, so this wait has no room to grow.
constexpr Throttle::Rule kNewBoardsOfAddress{
    .free = 2, .firstWait = kDay, .longestWait = kDay, .memory = kDay};
// The waits are longer than those of kResetsOfAddress: the first is ten minutes instead of one,
// and the longest a day instead of an hour.
constexpr Throttle::Rule kResetsOfEmail{
    .free = 3, .firstWait = 10 * kMinute, .longestWait = kDay, .memory = kDay};

HttpReply Refuse(const Refusal& refusal) {
  return {refusal.status, refusal.Body()};
}

}  // namespace

// The thread starts in the initializer list, so SendMails may already be running while the body
// below still works on the database. It must not count on Migrate having finished.
AccountService::AccountService(Options options)
    : options_(std::move(options)),
      database_(options_.database, kSchema),
      loginsOfEmail_(kLoginsOfEmail),
      loginsOfAddress_(kLoginsOfAddress),
      signUpsOfAddress_(kSignUpsOfAddress),
      resetsOfEmail_(kResetsOfEmail),
      resetsOfAddress_(kResetsOfAddress),
      changesOfAccount_(kChangesOfAccount),
      changesOfAddress_(kChangesOfAddress),
      postsOfAddress_(kPostsOfAddress),
      postsOfPlayer_(kPostsOfPlayer),
      newPlayersOfAddress_(kNewPlayersOfAddress),
      newBoardsOfAddress_(kNewBoardsOfAddress),
      postman_([this](std::stop_token stop) { SendMails(stop); }) {
  // The secret is drawn once and kept: on later starts row 1 exists, the insert is ignored and the
  // fresh random bytes are dropped. The table's check on id allows no second row.
  database_.Run("INSERT OR IGNORE INTO server VALUES (1, ?)", {Crypto::ToHex(Crypto::RandomBytes(32))});
  Migrate();
}

AccountService::~AccountService() {
  // The stop is requested before the wake-up, so that a thread woken from its wait finds the
  // request already made.
  postman_.request_stop();
  mailWaiting_.notify_all();
}

// Files written before names were compared by their keys, and before tokens ended, are brought up to date.
void AccountService::Migrate() {
  // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so a column added to kSchema
  // reaches an older database only through an ALTER TABLE here.
  const auto lacks = [this](const char* table, const char* column) {
    return database_.Run("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {table, column}).empty();
  };
  if (lacks("tokens", "used")) {
    database_.Run("ALTER TABLE tokens ADD COLUMN used INTEGER NOT NULL DEFAULT 0");
    // The column's default of 0 would make old tokens look last used in 1970, so they are stamped
    // with the present time instead.
    database_.Run("UPDATE tokens SET used = ?", {options_.now()});
  }
  if (lacks("accounts", "name_key")) database_.Run("ALTER TABLE accounts ADD COLUMN name_key TEXT");
  // Keys from before look-alike characters were compared are made again.
  if (database_.Run("PRAGMA user_version").at(0)["user_version"].get<std::int64_t>() < kLookAlikeKeys) {
    // Emptying the keys hands every account to the loop below. If the process stops before the
    // loop ends, the rows still without a key are picked up at the next start.
    database_.Run("UPDATE accounts SET name_key = NULL");
    database_.Run(fmt::format("PRAGMA user_version = {}", kLookAlikeKeys).c_str());
  }
  // The index has to exist before the loop, which relies on it to report alike names as Duplicate.
  // Keys that are still NULL do not clash, because SQLite counts NULLs as distinct in a unique
  // index.
  database_.Run("CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_name_key ON accounts (name_key)");
  // Going by id lets the oldest account keep the plain key. If accounts 3 and 8 both come to the
  // key abc, 3 gets abc, and 8 gets abc followed by the control character and 8.
  for (const Json& row : database_.Run("SELECT id, name FROM accounts WHERE name_key IS NULL ORDER BY id")) {
    const Id account = row["id"];
    const std::string key = Names::Key(Crypto::FromBase64(row["name"].get<std::string>()).value_or(""));
    try {
      database_.Run("UPDATE accounts SET name_key = ? WHERE id = ?", {key, account});
    } catch (const Database::Duplicate&) {
      // Alike names that were taken before the keys stay as they are: a control character sets the later
      // one's key apart, and no new name holds one.
      database_.Run("UPDATE accounts SET name_key = ? WHERE id = ?",
                    {key + "\x01" + std::to_string(account), account});
    }
  }
}

// Exceptions derived from std::exception do not leave this method. Handlers are tried in order, so
// the general one stands last, where it cannot take the cases that have a reply of their own.
HttpReply AccountService::Answer(std::string_view method, std::string_view target, std::string_view body,
                                 std::string_view from) {
  try {
    ApiCall call(method, target, body, from);
    const Json reply = Route(call);
    // A handler with nothing to tell returns a null Json, which is sent as an empty body and not
    // as the word null.
    return {200, reply.is_null() ? "" : reply.dump()};
  } catch (const Refused& refused) {
    return Refuse(refused.refusal);
  } catch (const SlowHash::Busy&) {
    return Refuse(kTooManyAttempts);
  } catch (const Database::Duplicate& duplicate) {
    // The end of the message tells which column clashed. One that ends in email gives kEmailTaken,
    // and any other, such as one for name or name_key, gives kNameTaken.
    return Refuse(std::string_view(duplicate.what()).ends_with("email") ? kEmailTaken : kNameTaken);
  } catch (const std::exception& fault) {
    // The details go to the log only, and the caller gets the general kServerFault.
    Log::Error("A request failed: {}", fault.what());
    return Refuse(kServerFault);
  }
}

AccountService::Json AccountService::Route(ApiCall& call) {
  using Handler = Json (AccountService::*)(const ApiCall&);
  // The method is part of each pattern, so one path can lead to several handlers. Patterns are
  // tried from the top and the first match answers, so the order matters if a new one overlaps
  // another.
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
      {"POST api/lb/*", &AccountService::GetAccountRanking},
      {"POST world/score", &AccountService::SetWorldScore},
      {"POST world/top", &AccountService::GetWorldBoard},
  };
  for (const auto& [pattern, handler] : kRoutes) {
    if (call.Matches(pattern)) return (this->*handler)(call);
  }
  // A known path with an unlisted method ends here too, and is refused as not found.
  throw Refused{kNotFound};
}

void AccountService::Take(Throttle& throttle, const std::string& key) {
  // A result above 0 refuses the call, with the same refusal that a busy SlowHash gives. The key
  // names whom the throttle counts, so each kind of caller needs its own Throttle or its own keys.
  if (throttle.Take(key, options_.now()) > 0) throw Refused{kTooManyAttempts};
}

// Returns quietly when the key fits and throws otherwise, so a handler must call it before doing
// any work that the key is meant to guard.
void AccountService::RequireApiKey(const ApiCall& call) const {
  // Digests, so that the time a comparison takes says nothing about the key.
  if (Crypto::Sha256(call.Text("apikey")) != Crypto::Sha256(options_.apiKey)) throw Refused{kWrongKey};
}
