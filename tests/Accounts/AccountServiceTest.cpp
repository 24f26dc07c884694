/*
 * Tests the account service by calling Answer directly with a method, path, body and sender's
 * address, so no network is involved. The fixture gives it a database in a temporary folder, a
 * mailer that keeps the mails and a clock that moves when a test moves it, which lets hours pass
 * at once. The tests go from refusals and secrecy through passwords and tokens to the allowances
 * that space out logins, hashing, password changes and score reports. Three of them use real
 * threads, or a flood of calls, to put those allowances under load. The last one opens a database
 * file laid out in an older way.
 */
#include <gmock/gmock.h>

#include <condition_variable>
#include <latch>
#include <thread>

#include "Check/Sandbox.h"
#include "Platform/Core/Crypto.h"
#include "Platform/Storage/Files.h"
#include "Server/Accounts/AccountService.h"
#include "Server/Accounts/Database.h"

using namespace testing;
using namespace AccountProtocol;
using nlohmann::json;

namespace {

// The same salt for the accounts made here, so a test can work out a password's hash without
// asking the service.
constexpr char kSalt[] = "c2FsdA==";

class AccountServiceTest : public Test {
 protected:
  // Only the body of the built request is used, since the path goes straight to Answer.
  HttpReply Post(const std::string& path, const HttpFields& form, const std::string& from = "") {
    return service.Answer("POST", path, HttpRequest::PostForm("", form).body, from);
  }

  // Sends what the game would: the name in base64 and a hash in place of the password, which is
  // "old" for each account.
  HttpReply Create(const std::string& name, const std::string& email, const std::string& key = "KEY") {
    return Post("/api/profil/", {{"apikey", key},
                                 {"name", Crypto::ToBase64(name)},
                                 {"email", email},
                                 {"country", "FR"},
                                 {"avatar", "0"},
                                 {"salt", kSalt},
                                 {"hash", PasswordHash("old", kSalt)}});
  }

  // Throws when the reply has no token, so a refused creation stops the test here.
  std::string SignUp(const std::string& name) {
    return json::parse(Create(name, name + "@example.org").body).at("token");
  }

  // Empty when refused.
  std::string LogIn(const std::string& password) {
    const HttpReply reply =
        Post("/api/login/", {{"email", "ann@example.org"}, {"hash", PasswordHash(password, kSalt)}});
    // A wrong password is not an error status: the reply succeeds but has no token in it. The
    // check for an empty body comes first because json::parse throws on one.
    return reply.Succeeded() && !reply.body.empty() ? json::parse(reply.body).get<std::string>() : "";
  }

  // The temporary password, which comes after the answer.
  std::string Reset() {
    // The count is taken before the request, so that a mail which arrives before the wait begins
    // is still noticed. The lock is let go during the request because the mailer takes the same
    // mutex. After ten seconds without a mail the check fails.
    std::unique_lock lock(mailed);
    const size_t before = mails.size();
    lock.unlock();
    Post("/api/password/reset/", {{"email", "ann@example.org"}});
    lock.lock();
    EXPECT_TRUE(arrived.wait_for(lock, std::chrono::seconds(10), [&] { return mails.size() > before; }));
    // The password is the 14 characters after the first colon and space of the mail.
    return mails.back().body.substr(mails.back().body.find(": ") + 2, 14);
  }

  HttpReply Get(const std::string& path) { return service.Answer("GET", path, ""); }

  // The order of these members matters. The service is declared last and so destroyed first, while
  // the mutex, mails and clock that its callbacks use still exist, and the folder goes after the
  // database in it is closed.
  TemporaryFolder folder;
  std::mutex mailed;
  std::condition_variable arrived;
  std::vector<MailMessage> mails;
  // In seconds. It is atomic because tests call the service from several threads, which read the
  // clock at once.
  std::atomic<std::int64_t> now = 1'000'000;
  AccountService service{{folder.Path() / "accounts", "KEY",
                          [this](const MailMessage& mail) {
                            const std::lock_guard lock(mailed);
                            mails.push_back(mail);
                            arrived.notify_all();
                            return true;
                          },
                          [this] { return now.load(); }}};
};

TEST_F(AccountServiceTest, RefusesDuplicatesBadNamesAndStrangers) {
  const std::string ann = SignUp("ann");
  SignUp("bo");
  // The entries are answered from top to bottom before any is compared. An address is taken
  // whatever its capitals, a name whatever its base64 spelling, and the friend's name that looks
  // like SQL is searched for as plain text and not found.
  const std::pair<HttpReply, Refusal> kCases[] = {
      {Create("ann", "other@example.org"), kNameTaken},
      {Create("other", "ANN@example.org"), kEmailTaken},
      {Create("other", "other@example.org", "key"), kWrongKey},
      {Create("two\nlines", "other@example.org"), kBadName},
      {Create(std::string(25, 'a'), "other@example.org"), kBadName},
      {Create("other", "a@example.org,b@example.org"), kBadRequest},
      {service.Answer("PUT", "/api/profil/" + ann, R"({"name":"Ym9="})"),
       kNameTaken},  // another spelling of "bo"
      {service.Answer("PUT", "/api/profil/" + ann, R"({"avatar":[1]})"), kBadRequest},
      {service.Answer("PUT", "/api/friends/" + ann, R"({"friend":"' OR 1 --"})"), kNoSuchProfile},
      {service.Answer("PUT", "/api/friends/" + ann, R"({"friend":"YW5u"})"), kOwnName},
      {Post("/api/profil/delete/" + ann, {{"hash", "guess"}}), kWrongPassword},
      {Get("/api/profil/%"), kBadRequest},
      {Get("/api/profil/guess"), kUnknownToken},
      {Get("/api/users/guess/Varnelo/30"), kUnknownToken},
      {Post("/world/top/", {{"apikey", ""}}), kWrongKey},
      {Get("/accounts"), kNotFound},
  };
  for (const auto& [reply, refusal] : kCases)
    EXPECT_TRUE(refusal.Matches(reply)) << refusal.message << ": " << reply.body;
}

TEST_F(AccountServiceTest, GivesAwayNoSecretInRepliesOrOnDisk) {
  const std::string ann = SignUp("ann");
  const std::string bo = SignUp("bo");
  // A game record puts bo into the lists that are read below.
  Post("/api/game/" + bo, {{"name", kGame}, {"login", ""}, {"score", "0"}});
  service.Answer("PUT", "/api/friends/" + ann, R"({"friend":"Ym8="})");
  // A player's own profile shows the e-mail address, but nothing derived from the password.
  EXPECT_THAT(Get("/api/profil/" + ann).body,
              AllOf(HasSubstr("ann@"), Not(ContainsRegex("salt|hash|proof"))));
  for (const HttpReply& list :
       {Get("/api/friends/" + ann + "/Varnelo"), Get("/api/users/" + ann + "/Varnelo/30"),
        Post("/api/lb/" + ann, {{"country", "FR"}, {"nb", "10"}, {"game", kGame}})}) {
    // What others see of bo is his name, without even his address, hence the "@" in the pattern.
    EXPECT_THAT(list.body, AllOf(HasSubstr("Ym8="), Not(ContainsRegex("@|salt|hash|proof"))));
  }
  // The raw bytes of the database: neither a token nor the hash that the client sent may appear
  // there as such.
  const std::string file = *Files::Read(folder.Path() / "accounts");
  EXPECT_EQ(file.find(ann), file.npos);
  EXPECT_EQ(file.find(PasswordHash("old", kSalt)), file.npos);
  // An unused address gets a salt too, the same one each time, so the reply does not tell whether
  // an account exists. The size is that of a real one: 64 bytes make 88 characters of base64, and
  // the JSON quotes make 90.
  EXPECT_THAT(Get("/api/login/nobody@example.org").body,
              AllOf(SizeIs(90), Get("/api/login/nobody@example.org").body));

  // After 31 minutes without a request from bo, the list of the last 30 holds one player.
  now += 31 * 60;
  EXPECT_THAT(json::parse(Get("/api/users/" + ann + "/Varnelo/30").body), SizeIs(1));
  Post("/api/profil/delete/" + bo, {{"hash", PasswordHash("old", kSalt)}});
  // Deleting an account also takes it off the friend lists of others.
  EXPECT_EQ(Get("/api/friends/" + ann + "/Varnelo").body, "[]");
}

TEST_F(AccountServiceTest, ATemporaryPasswordLastsAnHourAndReplacesTheOldOneOnlyWhenUsed) {
  const std::string first = SignUp("ann");
  const std::string late = Reset();
  now += 3600;
  // The hour is over at exactly 3600 seconds; below, 3599 is still in time.
  EXPECT_EQ(LogIn(late), "");

  const std::string temporary = Reset();
  // Asking for a temporary password does not end the old one, otherwise anybody who knows an
  // address could lock its owner out.
  EXPECT_NE(LogIn("old"), "");
  now += 3599;
  const std::string second = LogIn(temporary);
  EXPECT_TRUE(Get("/api/profil/" + second).Succeeded());
  // Logging in with the temporary password ends the earlier tokens as well as the old password.
  EXPECT_FALSE(Get("/api/profil/" + first).Succeeded());
  EXPECT_EQ(LogIn("old"), "");

  Get("/api/logout/" + second);
  EXPECT_FALSE(Get("/api/profil/" + second).Succeeded());
  // An unknown address gets the same success, but no mail.
  EXPECT_TRUE(Post("/api/password/reset/", {{"email", "nobody@example.org"}}).Succeeded());
  EXPECT_EQ(Reset().size(), 14u) << "the mails go out in order, so none went to nobody";
  const std::lock_guard lock(mailed);
  // One for each call of Reset: late, temporary and the last. The request for nobody added none.
  EXPECT_THAT(mails, SizeIs(3));
}

TEST_F(AccountServiceTest, ANewPasswordEndsTheOldOneAndTheOtherLogins) {
  const std::string here = SignUp("ann");
  const std::string elsewhere = LogIn("old");
  const json change{{"hash", PasswordHash("new", kSalt)}};
  // The change is made with the token "here", which stays valid; the one from the second login
  // does not.
  EXPECT_TRUE(service.Answer("PUT", "/api/password/" + here, change.dump()).Succeeded());
  EXPECT_EQ(LogIn("old"), "");
  EXPECT_NE(LogIn("new"), "");
  EXPECT_TRUE(Get("/api/profil/" + here).Succeeded());
  EXPECT_TRUE(kUnknownToken.Matches(Get("/api/profil/" + elsewhere)));
}

TEST_F(AccountServiceTest, AnAccountsScoreStaysAtZero) {
  const std::string ann = SignUp("ann");
  const std::string bo = SignUp("bo");
  // A game record can be started with 0 but not with 12.
  EXPECT_TRUE(
      kBadRequest.Matches(Post("/api/game/" + bo, {{"name", kGame}, {"login", ""}, {"score", "12"}})));
  for (const std::string& token : {ann, bo})
    EXPECT_TRUE(Post("/api/game/" + token, {{"name", kGame}, {"login", ""}, {"score", "0"}}).Succeeded());
  const std::string score = json{{"name", kGame}, {"score", "2147483647"}}.dump();
  // The client's request to raise a score finds nothing here that answers it, so the board below
  // still shows 0 for both.
  EXPECT_TRUE(kNotFound.Matches(service.Answer("PUT", "/api/game/" + bo, score)));
  EXPECT_THAT(Post("/api/lb/" + ann, {{"country", "FR"}, {"nb", "10"}, {"game", kGame}}).body,
              ContainsRegex(R"("score":"0".*YW5u.*"score":"0".*Ym8=)"));
}

// A household shares an address: the tries that an account's wait turned away, unchecked, cost the others
// nothing.
TEST_F(AccountServiceTest, TriesRefusedForTheAccountDoNotCountAgainstTheAddress) {
  SignUp("ann");
  SignUp("bo");
  const auto logIn = [&](const char* email, const char* password, const char* from) {
    return Post("/api/login/", {{"email", email}, {"hash", PasswordHash(password, kSalt)}}, from);
  };
  // Wrong guesses from one address use up the account's allowance.
  for (int i = 0; i < 5; ++i) logIn("ann@example.org", "guess", "1.2.3.4");
  // The right password from a second address, yet each try is turned away before the password is
  // looked at.
  for (int i = 0; i < 30; ++i)
    EXPECT_TRUE(kTooManyAttempts.Matches(logIn("ann@example.org", "old", "5.6.7.8"))) << i;
  // Had those 30 refusals counted against the second address, bo could not log in from it now.
  const HttpReply bo = logIn("bo@example.org", "old", "5.6.7.8");
  // A wrong password also gives a success, but with a body of two characters at most; a longer one
  // holds a token.
  EXPECT_TRUE(bo.Succeeded() && bo.body.size() > 2) << bo.status << bo.body;
}

// Under a flood of wrong passwords, minute after minute.
TEST_F(AccountServiceTest, WrongPasswordsAreSpacedOutAndTheRightOneStillOpensOnceTheWaitIsOver) {
  SignUp("ann");
  for (int minute = 0; minute < 3; ++minute) {
    int answered = 0;
    // Ten tries for each second of the clock, which moves when tenth reaches a multiple of 10: 600
    // tries take 60 seconds.
    for (int tenth = 0; tenth < 600; ++tenth, now += tenth % 10 == 0) {
      const HttpReply reply = Post(
          "/api/login/", {{"email", "ann@example.org"}, {"hash", PasswordHash("guess", kSalt)}}, "1.2.3.4");
      EXPECT_TRUE(reply.Succeeded() || kTooManyAttempts.Matches(reply)) << reply.body;
      // Counts the guesses that were checked and found wrong; the rest were told to wait.
      answered += reply.Succeeded();
    }
    EXPECT_LE(answered, 10) << "in minute " << minute;
    // Some guesses must still be checked each minute, or the account would be shut for as long as
    // the flood goes on.
    EXPECT_GE(answered, 1) << "in minute " << minute;
  }
  const auto logsIn = [&](const char* from) {
    const HttpReply reply =
        Post("/api/login/", {{"email", "ann@example.org"}, {"hash", PasswordHash("old", kSalt)}}, from);
    return reply.Succeeded() && reply.body.size() > 2;
  };
  EXPECT_FALSE(logsIn("9.9.9.9")) << "a new place shares the strangers' wait";
  std::int64_t waited = 0;
  // Tries once a second until the right password is let in, for at most 300 seconds. The tries
  // refused on the way must not push the end of the wait further off.
  for (; !logsIn("9.9.9.9") && waited <= 5 * 60; ++waited) ++now;
  EXPECT_LE(waited, 5 * 60);
}

// Guesses from many addresses, for a minute and a half, while the owner logs in every two seconds.
TEST_F(AccountServiceTest, StrangersShareOneAllowanceAndNeverWaitOutTheOwnerWhereHeLoggedInBefore) {
  SignUp("ann");
  // Gives 1 for a login, 0 for a password that was checked and found wrong, and -1 for a try
  // turned away unchecked.
  const auto logIn = [&](const char* password, const std::string& from) {
    const HttpReply reply =
        Post("/api/login/", {{"email", "ann@example.org"}, {"hash", PasswordHash(password, kSalt)}}, from);
    EXPECT_TRUE(reply.Succeeded() || kTooManyAttempts.Matches(reply)) << reply.body;
    return reply.Succeeded() && reply.body.size() > 2 ? 1 : reply.Succeeded() ? 0 : -1;
  };
  // This login makes the owner's address one where the account has logged in before, which the
  // rest of the test depends on.
  ASSERT_EQ(logIn("old", "10.0.0.1"), 1);
  int guessesAnswered = 0;
  int ownerIn = 0;
  int newPlaceIn = 0;
  for (int second = 0; second < 90; ++second, ++now) {
    // 48 guesses a second, three from each of 16 addresses: 4320 in the 90 seconds, of which at
    // most 10 may be checked.
    for (int guess = 0; guess < 3 * 16; ++guess)
      guessesAnswered += logIn("guess", fmt::format("10.1.0.{}", guess % 16)) == 0;
    // Every even second from 0 to 88, so 45 logins, and each must succeed in spite of the guesses.
    if (second % 2 == 0) ownerIn += logIn("old", "10.0.0.1") == 1;
    // Nine tries, at seconds 5 to 85, each with the right password but from an address that is new
    // to the account.
    if (second % 10 == 5) newPlaceIn += logIn("old", fmt::format("10.2.0.{}", second)) == 1;
  }
  EXPECT_EQ(ownerIn, 45);
  EXPECT_LE(guessesAnswered, 10) << "for all the addresses together";
  EXPECT_GE(guessesAnswered, 3);
  EXPECT_LE(newPlaceIn, 1) << "a place that never logged in waits with the strangers";
}

// Each e-mail address that nobody uses has an allowance of its own, so only the strangers' share of the
// hashing bounds guesses that name a new one every time, from however many addresses.
TEST_F(AccountServiceTest, StrangersAllAtOnceAreMostlyTurnedAwayAndTheOwnerStillGetsInWhereHeLoggedInBefore) {
  SignUp("ann");
  const auto logIn = [&](const std::string& email, const char* password, const std::string& from) {
    return Post("/api/login/", {{"email", email}, {"hash", PasswordHash(password, kSalt)}}, from);
  };
  ASSERT_GT(logIn("ann@example.org", "old", "10.0.0.1").body.size(), 2);
  constexpr int kStrangers = 48;
  std::atomic<int> refused = 0;
  // One more than the strangers, for the main thread: all 49 are let go together, so that their
  // hashing overlaps.
  std::latch start(kStrangers + 1);
  std::vector<std::jthread> strangers;
  for (int i = 0; i < kStrangers; ++i) {
    // i is copied because the loop changes it while the threads run.
    strangers.emplace_back([&, i] {
      start.arrive_and_wait();
      // Each stranger has an e-mail address and a network address of its own, so no allowance of
      // an account or an address explains a refusal.
      const HttpReply reply =
          logIn(fmt::format("nobody{}@example.org", i), "guess", fmt::format("10.1.0.{}", i));
      EXPECT_TRUE(reply.Succeeded() || kTooManyAttempts.Matches(reply)) << reply.body;
      refused += kTooManyAttempts.Matches(reply);
    });
  }
  start.arrive_and_wait();
  // Made while the strangers are still being answered, so the owner must not have to queue behind
  // them.
  EXPECT_GT(logIn("ann@example.org", "old", "10.0.0.1").body.size(), 2);
  // Destroying a jthread joins it, so the count is final before it is checked.
  strangers.clear();
  EXPECT_GE(refused, kStrangers / 2);
}

// Right passwords cost no allowance, so only this bounds the hashing that a crowd of accounts of one's own
// asks for: an address proves one password at a time.
TEST_F(AccountServiceTest, OneAddressProvesOnePasswordAtATimeRightOrWrong) {
  constexpr int kAccounts = 8;
  // Written out instead of calling Create, which passes no sender's address.
  for (int i = 0; i < kAccounts; ++i)
    ASSERT_TRUE(Post("/api/profil/",
                     {{"apikey", "KEY"},
                      {"name", Crypto::ToBase64(fmt::format("crowd{}", i))},
                      {"email", fmt::format("crowd{}@example.org", i)},
                      {"country", "FR"},
                      {"avatar", "0"},
                      {"salt", kSalt},
                      {"hash", PasswordHash("old", kSalt)}},
                     "10.3.0.1")
                    .Succeeded());
  std::atomic<int> refused = 0;
  // The main thread does not take part here, so the latch counts just the eight.
  std::latch start(kAccounts);
  std::vector<std::jthread> crowd;
  for (int i = 0; i < kAccounts; ++i) {
    crowd.emplace_back([&, i] {
      start.arrive_and_wait();
      const HttpReply reply =
          Post("/api/login/",
               {{"email", fmt::format("crowd{}@example.org", i)}, {"hash", PasswordHash("old", kSalt)}},
               "10.3.0.1");
      // Each password is right, so the outcome is a token or a refusal to check it now, not an
      // answer that it was wrong.
      EXPECT_TRUE(reply.body.size() > 2 || kTooManyAttempts.Matches(reply)) << reply.body;
      refused += kTooManyAttempts.Matches(reply);
    });
  }
  crowd.clear();
  // How many get in depends on how the threads overlap, so the test asks for at least 4 refusals
  // out of 8 and not for 7.
  EXPECT_GE(refused, kAccounts / 2);
  // The same address again, now alone: being refused for overlapping leaves no lasting wait.
  EXPECT_GT(
      Post("/api/login/", {{"email", "crowd0@example.org"}, {"hash", PasswordHash("old", kSalt)}}, "10.3.0.1")
          .body.size(),
      2)
      << "once the others are done";
}

TEST_F(AccountServiceTest, PasswordChangesAreSpacedOutForTheAccountAndTheAddress) {
  std::vector<std::string> tokens;
  for (const char* name : {"ann", "bo", "cy", "di", "ed"}) tokens.push_back(SignUp(name));
  const auto change = [&](const std::string& token, const char* from) {
    const json body{{"hash", PasswordHash("new", kSalt)}};
    return service.Answer("PUT", "/api/password/" + token, body.dump(), from);
  };
  // The account's share is three changes. The token outlives each of them, as the one that made
  // the change.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(change(tokens[0], "1.1.1.1").Succeeded()) << i;
  EXPECT_TRUE(kTooManyAttempts.Matches(change(tokens[0], "2.2.2.2"))) << "the account's share is spent";
  int made = 0;
  // Twelve tries spread over the other four accounts, three each, so that no account goes past its
  // own share and the two refusals come from the address.
  for (int i = 0; i < 12; ++i) made += change(tokens[1 + i % 4], "3.3.3.3").Succeeded();
  EXPECT_EQ(made, 10) << "the address's share is spent";
  now += 60 * 60;
  EXPECT_TRUE(change(tokens[0], "1.1.1.1").Succeeded()) << "an hour later";
}

TEST_F(AccountServiceTest, TheWorldBoardTakesShownNamesFewBoardsAndOnlyWhatAMatchCanScore) {
  const auto post = [&](const std::string& board, const std::string& device, const std::string& name,
                        std::int64_t score, const std::string& from = "1.1.1.1") {
    return Post("/world/score/",
                {{"apikey", "KEY"},
                 {"board", board},
                 {"key", std::string(32, 'k') + device},
                 {"name", name},
                 {"score", std::to_string(score)}},
                from);
  };
  const struct {
    const char* name;
    std::int64_t score;
    Refusal refusal;
  } kRefused[] = {
      {"\u202EOwner", 10, kBadName}, {" Owner", 10, kBadName},           {"Owner\u200B", 10, kBadName},
      {"Owner", -1, kBadRequest},    {"Owner", 2147483647, kBadRequest}, {"Owner", 1001, kBadRequest},
  };
  for (const auto& [name, score, refusal] : kRefused)
    EXPECT_TRUE(refusal.Matches(post("world", "a", name, score))) << name << " " << score;
  EXPECT_TRUE(post("world", "a", "Owner", 1000).Succeeded());
  EXPECT_TRUE(post("world", "a", "Owner", 2000).Succeeded()) << "one more match";
  // A report may exceed the device's last one by 1000, a match's worth: 1000 and 2000 pass, but
  // 3001 would be 1001 more.
  EXPECT_TRUE(kBadRequest.Matches(post("world", "a", "Owner", 3001)));
  EXPECT_TRUE(post("world", "b", "", 5).Succeeded()) << "a player without an account";
  // With "world" these make four boards for device "a". The fifth is sent from a new address, so
  // that only the device's share can refuse it.
  for (const char* board : {"b2", "b3", "b4"}) post(board, "a", "Owner", 5, "2.2.2.2");
  EXPECT_TRUE(kTooManyAttempts.Matches(post("b5", "a", "Owner", 5, "3.3.3.3"))) << "a device's fifth board";
}

// A minute of new boards and devices from one address, ten a second.
TEST_F(AccountServiceTest, AFloodOfTheWorldBoardIsRefusedPastItsAllowanceAndLeavesFewRows) {
  int taken = 0;
  // Again ten calls for each second of the clock, 600 in a minute.
  for (int tenth = 0; tenth < 600; ++tenth, now += tenth % 10 == 0) {
    taken += Post("/world/score/",
                  {{"apikey", "KEY"},
                   {"board", tenth % 2 ? "world" : fmt::format("board {}", tenth)},
                   {"key", fmt::format("{:032}", tenth)},
                   {"name", std::string(24, 'x')},
                   {"score", "1000"}},
                  "1.1.1.1")
                 .Succeeded();
  }
  EXPECT_LE(taken, 30);
  // Reads the table through a second connection to the same file. As many rows as accepted reports
  // means that the refused ones left nothing behind.
  const std::int64_t rows =
      Database(folder.Path() / "accounts", "").Run("SELECT count(*) AS n FROM world_scores").at(0)["n"];
  EXPECT_EQ(rows, taken);
  EXPECT_TRUE(Post("/world/score/",
                   {{"apikey", "KEY"},
                    {"board", "world"},
                    {"key", std::string(32, 'o')},
                    {"name", ""},
                    {"score", "7"}},
                   "2.2.2.2")
                  .Succeeded())
      << "another address reports as before";
}

TEST(AccountServiceUpgradeTest, AnOlderFileKeepsItsAccountsAndTokensAndItsAlikeNames) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "accounts";
  {
    // The inner block closes this connection before the service opens the same file.
    Database older(file, R"(
CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, email TEXT NOT NULL UNIQUE,
  country TEXT NOT NULL, avatar INTEGER NOT NULL, salt TEXT NOT NULL, proof TEXT NOT NULL,
  reset_proof TEXT NOT NULL DEFAULT '', reset_until INTEGER NOT NULL DEFAULT 0, seen INTEGER NOT NULL DEFAULT 0);
CREATE TABLE tokens (digest TEXT PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE);
INSERT INTO accounts (name, email, country, avatar, salt, proof)
  VALUES ('Ym9i', 'bob@example.org', 'FR', 0, 'c2FsdA==', ''), ('Qk9C', 'loud@example.org', 'FR', 0, 'c2FsdA==', '');)");
    // Tokens are stored as the hex of their SHA-256, so these rows are what lets the plain words
    // "quiet" and "loud" work as tokens below.
    for (const std::string token : {"quiet", "loud"})
      older.Run("INSERT INTO tokens VALUES (?, ?)",
                {Crypto::ToHex(Crypto::Sha256(token)), token == "quiet" ? 1 : 2});
  }
  // Opening the file has to bring it up to date without losing an account, even though it holds
  // two names that now count as alike.
  AccountService service({file, "KEY", {}, [] { return std::int64_t{2'000'000'000}; }});
  EXPECT_THAT(service.Answer("GET", "/api/profil/quiet", "").body, HasSubstr(R"("name":"Ym9i")"));
  EXPECT_THAT(service.Answer("GET", "/api/profil/loud", "").body, HasSubstr(R"("name":"Qk9C")"));
  // Keeping one's name is no clash, even with an alike one next to it.
  EXPECT_TRUE(service.Answer("PUT", "/api/profil/loud", R"({"name":"Qk9C"})").Succeeded()) << "its own name";
  // The two alike names may stay, but a new account cannot add a third spelling.
  const HttpReply another = service.Answer("POST", "/api/profil/",
                                           HttpRequest::PostForm("", {{"apikey", "KEY"},
                                                                      {"name", Crypto::ToBase64("BoB")},
                                                                      {"email", "c@example.org"},
                                                                      {"country", "FR"},
                                                                      {"avatar", "0"},
                                                                      {"salt", kSalt},
                                                                      {"hash", "h"}})
                                               .body);
  EXPECT_TRUE(kNameTaken.Matches(another)) << another.body;
}
}  // namespace
