#include <fmt/format.h>

#include "Platform/Core/Crypto.h"
#include "Platform/Text/PlainText.h"
#include "Server/Accounts/AccountService.h"
#include "Server/Accounts/SlowHash.h"

using namespace AccountProtocol;

namespace {

constexpr std::int64_t kResetSeconds = 60 * 60;
constexpr std::int64_t kTokensPerAccount = 20;
constexpr std::int64_t kNobody = 0;

// Only this is kept of a token, so a copy of the database logs nobody in.
std::string Digest(std::string_view token) {
  return Crypto::ToHex(Crypto::Sha256(token));
}

std::string TemporaryPassword() {
  constexpr std::string_view kUnmistakable = "abcdefghijkmnpqrstuvwxyz23456789";
  std::string password = Crypto::RandomBytes(14);
  for (char& letter : password)
    letter = kUnmistakable[static_cast<unsigned char>(letter) % kUnmistakable.size()];
  return password;
}

MailMessage ResetMail(const std::string& email, const std::string& password) {
  return {email, "Your temporary Varnelo password",
          fmt::format(
              "Your temporary password: {}\r\n\r\nLog in with it within an hour, then choose a new one.\r\n"
              "If you did not ask for it, do nothing: your password has not changed.\r\n",
              password)};
}

}  // namespace

// An unknown address gets a made-up salt, always the same, and then fails like a wrong password.
AccountService::Json AccountService::GetSalt(const ApiCall& call) {
  const std::string email = PlainText::LowerCased(call.Argument(0));
  const Json known = database_.Run("SELECT salt FROM accounts WHERE email = ?", {email});
  if (!known.empty()) return known[0]["salt"];
  const std::string secret = database_.Run("SELECT secret FROM server").at(0)["secret"];
  std::string bytes = Crypto::HmacSha256(secret, "1" + email) + Crypto::HmacSha256(secret, "2" + email);
  std::ranges::replace(bytes, '\0', '\1');
  return Crypto::ToBase64(bytes);
}

AccountService::Json AccountService::LogIn(const ApiCall& call) {
  const Json known =
      database_.Run("SELECT id FROM accounts WHERE email = ?", {PlainText::LowerCased(call.Text("email"))});
  const Id account = known.empty() ? kNobody : known[0]["id"].get<Id>();
  return ProvePassword(account, call.Text("hash")) ? Json(IssueToken(account)) : Json();
}

// A temporary password becomes the password when it is used, and ends the account's other logins.
bool AccountService::ProvePassword(Id account, const std::string& hash) {
  const Json rows =
      database_.Run("SELECT proof, reset_proof, reset_until FROM accounts WHERE id = ?", {account});
  if (rows.empty()) return SlowHash::Matches(hash, "");
  const Json& row = rows[0];
  if (SlowHash::Matches(hash, row["proof"].get<std::string>())) return true;
  const std::string temporary = row["reset_proof"];
  if (options_.now() >= row["reset_until"].get<std::int64_t>() || !SlowHash::Matches(hash, temporary))
    return false;
  database_.Run("DELETE FROM tokens WHERE account = ?", {account});
  database_.Run("UPDATE accounts SET proof = ?, reset_proof = '', reset_until = 0 WHERE id = ?",
                {temporary, account});
  return true;
}

std::string AccountService::IssueToken(Id account) {
  const std::string token = Crypto::ToHex(Crypto::RandomBytes(32));
  database_.Run("INSERT INTO tokens VALUES (?, ?)", {Digest(token), account});
  database_.Run(
      "DELETE FROM tokens WHERE rowid IN "
      "(SELECT rowid FROM tokens WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
      {account, kTokensPerAccount});
  return token;
}

AccountService::Id AccountService::Caller(const ApiCall& call) {
  const Json rows = database_.Run("SELECT account FROM tokens WHERE digest = ?", {Digest(call.Argument(0))});
  if (rows.empty()) throw Refused{kUnknownToken};
  const Id account = rows[0]["account"];
  // To the minute, which spares most requests a write to the disk.
  database_.Run("UPDATE accounts SET seen = ?1 WHERE id = ?2 AND seen <= ?1 - 60", {options_.now(), account});
  return account;
}

AccountService::Json AccountService::LogOut(const ApiCall& call) {
  database_.Run("UPDATE accounts SET seen = 0 WHERE id = ?", {Caller(call)});
  database_.Run("DELETE FROM tokens WHERE digest = ?", {Digest(call.Argument(0))});
  return Done();
}

AccountService::Json AccountService::ChangePassword(const ApiCall& call) {
  const Id account = Caller(call);
  database_.Run("UPDATE accounts SET proof = ?, reset_proof = '', reset_until = 0 WHERE id = ?",
                {SlowHash::Make(call.Text("hash")), account});
  database_.Run("DELETE FROM tokens WHERE account = ? AND digest <> ?", {account, Digest(call.Argument(0))});
  return Done();
}

AccountService::Json AccountService::ResetPassword(const ApiCall& call) {
  if (!options_.sendMail) throw Refused{kNoMail};
  const std::string email = PlainText::LowerCased(PlainText::Trimmed(call.Text("email")));
  const Json known = database_.Run("SELECT salt FROM accounts WHERE email = ?", {email});
  if (known.empty()) return Done();

  const std::string password = TemporaryPassword();
  const std::string proof = SlowHash::Make(PasswordHash(password, known[0]["salt"].get<std::string>()));
  if (!options_.sendMail(ResetMail(email, password))) throw Refused{kMailFailed};
  database_.Run("UPDATE accounts SET reset_proof = ?, reset_until = ? WHERE email = ?",
                {proof, options_.now() + kResetSeconds, email});
  return Done();
}
