#include <fmt/format.h>

#include "Platform/Core/Crypto.h"
#include "Platform/Core/Log.h"
#include "Platform/Text/PlainText.h"
#include "Server/Accounts/AccountService.h"
#include "Server/Accounts/SlowHash.h"

using namespace AccountProtocol;

namespace {

constexpr std::int64_t kResetSeconds = 60 * 60;
constexpr std::int64_t kTokensPerAccount = 20;
// A token unused for this long ends, and its player logs in again.
constexpr std::int64_t kTokenLife = 30 * 24 * 60 * 60;
constexpr std::int64_t kNobody = 0;
// The addresses that an account has logged in from, kept for their own allowance; the oldest go.
constexpr std::int64_t kPlacesPerAccount = 16;
// Mails that wait to go out; more are dropped. The limits for each address keep far below this.
constexpr std::size_t kMostMailsWaiting = 1000;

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
  const std::string email = PlainText::LowerCased(call.Text("email"));
  const Json known = database_.Run("SELECT id FROM accounts WHERE email = ?", {email});
  const Id account = known.empty() ? kNobody : known[0]["id"].get<Id>();
  return ProvePasswordOf(email, account, call) ? Json(IssueToken(account)) : Json();
}

// An unknown e-mail address is spaced out as a known one is, so that the answers tell them apart no more than
// before.
bool AccountService::ProvePasswordOf(const std::string& email, Id account, const ApiCall& call) {
  Take(loginsOfAddress_, call.From());
  // A try that the account's wait turns away checks nothing, so the others behind the address keep theirs.
  const std::string key = LoginKey(email, account, call);
  if (loginsOfEmail_.Take(key, options_.now()) > 0) {
    loginsOfAddress_.Refund(call.From());
    throw Refused{kTooManyAttempts};
  }
  const SlowHash::Prover prover = key == email ? SlowHash::Prover::Stranger : SlowHash::Prover::Known;
  bool proved = false;
  try {
    proved = ProvePasswordAlone(account, call, prover);
  } catch (const SlowHash::Busy&) {
    loginsOfAddress_.Refund(call.From());
    loginsOfEmail_.Refund(key);
    throw;
  }
  if (!proved) return false;
  // The strangers' share stays spent: their guesses go on being spaced out after the owner's login.
  if (key != email) loginsOfEmail_.Forget(key);
  loginsOfAddress_.Refund(call.From());
  RememberPlace(account, call);
  return true;
}

// One at a time for each address, so that a crowd of accounts logging in together from one waits with each
// other address, not ahead of them, whether their passwords are right or wrong.
bool AccountService::ProvePasswordAlone(Id account, const ApiCall& call, SlowHash::Prover prover) {
  if (!provingForAddress_.Begin(call.From())) throw SlowHash::Busy();
  try {
    const bool proved = ProvePassword(account, call.Text("hash"), prover);
    provingForAddress_.End(call.From());
    return proved;
  } catch (...) {
    provingForAddress_.End(call.From());
    throw;
  }
}

// Strangers' guesses, from however many addresses, never wait out the owner at a place that he logs in from.
std::string AccountService::LoginKey(const std::string& email, Id account, const ApiCall& call) {
  const bool known =
      !database_.Run("SELECT 1 FROM known_places WHERE account = ? AND place = ?", {account, call.From()})
           .empty();
  return known ? email + " " + call.From() : email;
}

void AccountService::RememberPlace(Id account, const ApiCall& call) {
  database_.Run("INSERT INTO known_places VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET seen = ?3",
                {account, call.From(), options_.now()});
  database_.Run(
      "DELETE FROM known_places WHERE rowid IN "
      "(SELECT rowid FROM known_places WHERE account = ? ORDER BY seen DESC LIMIT -1 OFFSET ?)",
      {account, kPlacesPerAccount});
}

// A temporary password becomes the password when it is used, and ends the account's other logins.
bool AccountService::ProvePassword(Id account, const std::string& hash, SlowHash::Prover prover) {
  const Json rows =
      database_.Run("SELECT proof, reset_proof, reset_until FROM accounts WHERE id = ?", {account});
  if (rows.empty()) return SlowHash::Matches(hash, "", prover);
  const Json& row = rows[0];
  if (SlowHash::Matches(hash, row["proof"].get<std::string>(), prover)) return true;
  const std::string temporary = row["reset_proof"];
  if (options_.now() >= row["reset_until"].get<std::int64_t>() || !SlowHash::Matches(hash, temporary, prover))
    return false;
  database_.Run("DELETE FROM tokens WHERE account = ?", {account});
  database_.Run("UPDATE accounts SET proof = ?, reset_proof = '', reset_until = 0 WHERE id = ?",
                {temporary, account});
  return true;
}

std::string AccountService::IssueToken(Id account) {
  const std::string token = Crypto::ToHex(Crypto::RandomBytes(32));
  database_.Run("INSERT INTO tokens (digest, account, used) VALUES (?, ?, ?)",
                {Digest(token), account, options_.now()});
  database_.Run(
      "DELETE FROM tokens WHERE rowid IN "
      "(SELECT rowid FROM tokens WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
      {account, kTokensPerAccount});
  database_.Run("DELETE FROM tokens WHERE used <= ?", {options_.now() - kTokenLife});
  return token;
}

AccountService::Id AccountService::Caller(const ApiCall& call) {
  const std::string digest = Digest(call.Argument(0));
  const std::int64_t now = options_.now();
  const Json rows = database_.Run("SELECT account, used FROM tokens WHERE digest = ?", {digest});
  if (rows.empty()) throw Refused{kUnknownToken};
  if (rows[0]["used"].get<std::int64_t>() <= now - kTokenLife) {
    database_.Run("DELETE FROM tokens WHERE digest = ?", {digest});
    throw Refused{kUnknownToken};
  }
  const Id account = rows[0]["account"];
  // To the minute, which spares most requests a write to the disk.
  database_.Run("UPDATE accounts SET seen = ?1 WHERE id = ?2 AND seen <= ?1 - 60", {now, account});
  database_.Run("UPDATE tokens SET used = ?1 WHERE digest = ?2 AND used <= ?1 - 60", {now, digest});
  return account;
}

AccountService::Json AccountService::LogOut(const ApiCall& call) {
  database_.Run("UPDATE accounts SET seen = 0 WHERE id = ?", {Caller(call)});
  database_.Run("DELETE FROM tokens WHERE digest = ?", {Digest(call.Argument(0))});
  return Done();
}

AccountService::Json AccountService::ChangePassword(const ApiCall& call) {
  const Id account = Caller(call);
  Take(changesOfAddress_, call.From());
  Take(changesOfAccount_, std::to_string(account));
  database_.Run("UPDATE accounts SET proof = ?, reset_proof = '', reset_until = 0 WHERE id = ?",
                {SlowHash::Make(call.Text("hash")), account});
  database_.Run("DELETE FROM tokens WHERE account = ? AND digest <> ?", {account, Digest(call.Argument(0))});
  return Done();
}

// Answers at once, known address or not, and whether or not the mail then goes out.
AccountService::Json AccountService::ResetPassword(const ApiCall& call) {
  if (!options_.sendMail) throw Refused{kNoMail};
  const std::string email = PlainText::LowerCased(PlainText::Trimmed(call.Text("email")));
  Take(resetsOfAddress_, call.From());
  Take(resetsOfEmail_, email);
  const std::int64_t until = options_.now() + kResetSeconds;
  const std::lock_guard lock(mailMutex_);
  if (mails_.size() < kMostMailsWaiting) {
    mails_.emplace_back([this, email, until] { MailTemporaryPassword(email, until); });
    mailWaiting_.notify_one();
  }
  return Done();
}

// The temporary password holds before its mail arrives, and is taken back when the mail cannot go.
void AccountService::MailTemporaryPassword(const std::string& email, std::int64_t until) {
  const Json known = database_.Run("SELECT salt FROM accounts WHERE email = ?", {email});
  if (known.empty()) return;
  const std::string password = TemporaryPassword();
  const std::string proof = SlowHash::Make(PasswordHash(password, known[0]["salt"].get<std::string>()));
  database_.Run("UPDATE accounts SET reset_proof = ?, reset_until = ? WHERE email = ?",
                {proof, until, email});
  if (!options_.sendMail(ResetMail(email, password)))
    database_.Run("UPDATE accounts SET reset_proof = '', reset_until = 0 WHERE reset_proof = ?", {proof});
}

void AccountService::SendMails(const std::stop_token& stop) {
  std::unique_lock lock(mailMutex_);
  // Once asked to stop, it still sends those that wait.
  while (mailWaiting_.wait(lock, stop, [this] { return !mails_.empty(); }) || !mails_.empty()) {
    const std::function<void()> send = std::move(mails_.front());
    mails_.pop_front();
    lock.unlock();
    try {
      send();
    } catch (const std::exception& fault) {
      Log::Error("A reset failed: {}", fault.what());
    }
    lock.lock();
  }
}
