#include "Platform/Core/Crypto.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Text/PlainText.h"
#include "Server/Accounts/AccountService.h"
#include "Server/Accounts/SlowHash.h"

using namespace AccountProtocol;

namespace {

constexpr size_t kCountryLetters = 2;

// Encoded afresh, since several Base64 texts can spell the same name.
std::string NameOf(const ApiCall& call) {
  const std::string name = Crypto::FromBase64(call.Text("name")).value_or("");
  const bool fits = !name.empty() && Utf8::Length(name) <= kNameCharacters;
  if (!fits || !PlainText::IsOneLine(name) || PlainText::Trimmed(name) != name) throw Refused{kBadName};
  return Crypto::ToBase64(name);
}

std::string EmailOf(const ApiCall& call) {
  const std::string email = PlainText::LowerCased(call.Text("email"));
  if (MailMessage::ParseRecipients(email) != std::vector{email}) throw Refused{kBadRequest};
  return email;
}

}  // namespace

AccountService::Json AccountService::CreateProfile(const ApiCall& call) {
  RequireApiKey(call);
  if (call.Text("salt").empty() || !Crypto::FromBase64(call.Text("salt"))) throw Refused{kBadRequest};
  const Json created = database_.Run(
      "INSERT INTO accounts (name, email, country, avatar, salt, proof) VALUES (?, ?, ?, ?, ?, ?) RETURNING "
      "id",
      {NameOf(call), EmailOf(call), call.Text("country", kCountryLetters), call.Number("avatar"),
       call.Text("salt"), SlowHash::Make(call.Text("hash"))});
  return {{"token", IssueToken(created.at(0)["id"])}};
}

AccountService::Json AccountService::GetProfile(const ApiCall& call) {
  return database_
      .Run(
          "SELECT CAST(id AS TEXT) AS _id, name, email, country, avatar, "
          "datetime(seen, 'unixepoch') AS loginDate FROM accounts WHERE id = ?",
          {Caller(call)})
      .at(0);
}

// Other members, the password's among them, are ignored.
AccountService::Json AccountService::ChangeProfile(const ApiCall& call) {
  using Value = Database::Value;
  const Id account = Caller(call);
  database_.Run(
      "UPDATE accounts SET name = coalesce(?1, name), email = coalesce(?2, email), country = coalesce(?3, "
      "country), "
      "avatar = coalesce(?4, avatar), reset_until = iif(?2 <> email, 0, reset_until) WHERE id = ?5",
      {call.Has("name") ? NameOf(call) : Value(), call.Has("email") ? EmailOf(call) : Value(),
       call.Has("country") ? call.Text("country", kCountryLetters) : Value(),
       call.Has("avatar") ? call.Number("avatar") : Value(), account});
  return Done();
}

AccountService::Json AccountService::DeleteProfile(const ApiCall& call) {
  const Id account = Caller(call);
  if (!ProvePassword(account, call.Text("hash"))) throw Refused{kWrongPassword};
  database_.Run("DELETE FROM accounts WHERE id = ?", {account});
  return Done();
}

AccountService::Json AccountService::AddDevice(const ApiCall& call) {
  database_.Run("INSERT OR REPLACE INTO devices VALUES (?, ?, ?)",
                {Caller(call), call.Text("deviceid"), call.Text("osversion")});
  return Done();
}
