/*
 * Creates, reads, changes and deletes accounts, and records their devices. Sign-up is admitted by
 * the API key and returns a first token; the other requests find their account from the token
 * through Caller, which throws when the token is unknown or expired. Names and e-mail addresses
 * pass through NameOf and EmailOf, so sign-up and later changes follow the same rules.
 */
#include "Platform/Core/Crypto.h"
#include "Platform/Text/PlainText.h"
#include "Server/Accounts/AccountService.h"
#include "Server/Accounts/Names.h"
#include "Server/Accounts/SlowHash.h"

using namespace AccountProtocol;

namespace {

constexpr size_t kCountryLetters = 2;

struct Name {
  std::string base64;  // encoded afresh, since several Base64 texts can spell the same name
  std::string key;
};

// Text that is not Base64 becomes an empty name, which Fits refuses, so both end as kBadName.
Name NameOf(const ApiCall& call) {
  const std::string name = Crypto::FromBase64(call.Text("name")).value_or("");
  if (!Names::Fits(name, kNameCharacters)) throw Refused{kBadName};
  return {Crypto::ToBase64(name), Names::Key(name)};
}

// Lower case here matches the lookups at login, which also lower what they are given. The parser
// must return exactly this one address, so a list of two is refused.
std::string EmailOf(const ApiCall& call) {
  const std::string email = PlainText::LowerCased(call.Text("email"));
  if (MailMessage::ParseRecipients(email) != std::vector{email}) throw Refused{kBadRequest};
  return email;
}

}  // namespace

AccountService::Json AccountService::CreateProfile(const ApiCall& call) {
  RequireApiKey(call);
  Take(signUpsOfAddress_, call.From());
  // GetSalt later hands this text back as it was stored. Emptiness is tested apart from decoding.
  if (call.Text("salt").empty() || !Crypto::FromBase64(call.Text("salt"))) throw Refused{kBadRequest};
  const Name name = NameOf(call);
  const Json created = database_.Run(
      "INSERT INTO accounts (name, name_key, email, country, avatar, salt, proof) VALUES (?, ?, ?, ?, ?, ?, "
      "?) "
      "RETURNING id",
      {name.base64, name.key, EmailOf(call), call.Text("country", kCountryLetters), call.Number("avatar"),
       call.Text("salt"), SlowHash::Make(call.Text("hash"))});
  // With the place remembered, later logins from this address have their own allowance, apart from
  // strangers' guesses.
  const Id account = created.at(0)["id"];
  RememberPlace(account, call);
  return {{"token", IssueToken(account)}};
}

// `loginDate` is the time of the last request rather than of the last login: Caller has just
// renewed `seen` if it was a minute old or more.
AccountService::Json AccountService::GetProfile(const ApiCall& call) {
  return database_
      .Run(
          "SELECT CAST(id AS TEXT) AS _id, name, email, country, avatar, "
          "datetime(seen, 'unixepoch') AS loginDate FROM accounts WHERE id = ?",
          {Caller(call)})
      .at(0);
}

// Other members, the password's among them, are ignored. A name sent back unchanged keeps its key, which for
// an account older than the keys may differ from the one that the name would get now.
AccountService::Json AccountService::ChangeProfile(const ApiCall& call) {
  using Value = Database::Value;
  const Id account = Caller(call);
  const std::optional<Name> name = call.Has("name") ? std::optional(NameOf(call)) : std::nullopt;
  // An absent member is bound as null, and coalesce then keeps the old value. SQLite reads the old
  // row throughout a SET, so `email` in the last iif is still the former address. A changed
  // address sets `reset_until` to 0, which ends a temporary password mailed to the old one.
  database_.Run(
      "UPDATE accounts SET name = coalesce(?1, name), name_key = iif(?1 = name, name_key, coalesce(?6, "
      "name_key)), "
      "email = coalesce(?2, email), country = coalesce(?3, country), avatar = coalesce(?4, avatar), "
      "reset_until = iif(?2 <> email, 0, reset_until) WHERE id = ?5",
      {name ? Value(name->base64) : Value(), call.Has("email") ? EmailOf(call) : Value(),
       call.Has("country") ? call.Text("country", kCountryLetters) : Value(),
       call.Has("avatar") ? call.Number("avatar") : Value(), account, name ? Value(name->key) : Value()});
  return Done();
}

AccountService::Json AccountService::DeleteProfile(const ApiCall& call) {
  const Id account = Caller(call);
  const std::string email =
      database_.Run("SELECT email FROM accounts WHERE id = ?", {account}).at(0)["email"];
  // A token alone does not delete an account. The password check is the one LogIn uses, with the
  // same allowances, so it may also throw kTooManyAttempts.
  if (!ProvePasswordOf(email, account, call)) throw Refused{kWrongPassword};
  database_.Run("DELETE FROM accounts WHERE id = ?", {account});
  return Done();
}

AccountService::Json AccountService::AddDevice(const ApiCall& call) {
  // The values go in by position, so their order must follow the table's columns.
  database_.Run("INSERT OR REPLACE INTO devices VALUES (?, ?, ?)",
                {Caller(call), call.Text("deviceid"), call.Text("osversion")});
  return Done();
}
