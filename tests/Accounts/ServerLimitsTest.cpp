/*
 * Starts real account servers on this machine and checks from outside what they refuse, delay or
 * cut off: too many connections, malformed requests, repeated logins, sign-ups and resets,
 * misleading names and idle tokens. Each test starts its own LocalServer and mostly speaks to it
 * through PlainClient, while StatusLineFor writes raw bytes over TLS for requests that have to
 * arrive exactly as written. Clients are given different loopback addresses because several limits
 * are counted by address, so reusing one inside a test can spend an allowance that a later step
 * needs. Several checks depend on elapsed time, and Within polls for those that come true after a
 * while.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>
#include <nlohmann/json.hpp>
#include <thread>

#include "Check/Accounts/MailServer.h"
#include "Check/Accounts/PlainClient.h"
#include "Check/Accounts/SilentFlood.h"
#include "Check/Accounts/SlowClient.h"
#include "Check/LocalServer.h"
#include "Platform/Core/Crypto.h"
#include "Platform/Net/AccountProtocol.h"
#include "Platform/Storage/Files.h"
#include "Server/Accounts/Database.h"

using namespace testing;
using namespace AccountProtocol;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The real server, reached as strangers reach it, who need not play by the game's rules.
namespace {

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Until `done` holds or `seconds` pass; whether it held.
bool Within(double seconds, const std::function<bool()>& done) {
  // The condition is asked before the time is looked at, so it is tried at least once. A slow
  // `done` can overrun `seconds` by its own duration plus one pause of 50 ms.
  for (const Clock::time_point start = Clock::now(); !done(); std::this_thread::sleep_for(50ms)) {
    if (SecondsSince(start) > seconds) return false;
  }
  return true;
}

// An older token, as if `days` had passed since it was last used.
void Age(const LocalServer& server, const std::string& token, int days) {
  // Tokens are found by the hex SHA-256 of their text, so the plain token has to be hashed before
  // it can match a row. The time is moved back in seconds: 31 days are 31 * 24 * 60 * 60 =
  // 2678400.
  Database(server.Data() / "accounts.sqlite", "")
      .Run("UPDATE tokens SET used = used - ? WHERE digest = ?",
           {std::int64_t{days} * 24 * 60 * 60, Crypto::ToHex(Crypto::Sha256(token))});
}

TEST(ServerLimitsTest, SlowClientsHoldAFewConnectionsOfTheirAddressAndNotForLong) {
  const LocalServer server;
  const PlainClient own(server);
  const std::string token = own.SignUp("Watcher", "watcher@example.org");
  // A busy machine slows the owner with or without the slow clients; they must not slow him further.
  const Clock::time_point quietAsked = Clock::now();
  ASSERT_TRUE(own.Get("api/profil/" + token).Succeeded());
  // Three times a quiet request, but at least one second: 0.1 s gives a bound of 1 s, 0.5 s gives
  // 1.5 s. It has to be measured before the first slow client exists.
  const double bound = std::max(1.0, 3 * SecondsSince(quietAsked));
  // A deque grows at its end without moving its elements, so clients already at work stay where
  // they are.
  std::deque<SlowClient> slow;
  for (int i = 0; i < 24; ++i) slow.emplace_back(server, i % 2 ? "127.0.0.2" : "127.0.0.3");
  const auto holding = [&](int parity) {
    int count = 0;
    for (int i = parity; i < 24; i += 2) count += slow[i].Holds();
    return count;
  };
  // Both addresses must be full before the owner's request is timed; otherwise it could be quick
  // merely because the slow clients had not connected yet.
  ASSERT_TRUE(Within(5, [&] { return holding(0) == 8 && holding(1) == 8; }));

  const Clock::time_point asked = Clock::now();
  EXPECT_TRUE(own.Get("api/profil/" + token).Succeeded());
  EXPECT_LT(SecondsSince(asked), bound);
  EXPECT_LE(holding(0), 8);
  EXPECT_LE(holding(1), 8);

  // The wait outlasts the time the server grants a slow connection, so every client must have been
  // cut at least once, and none may have held a connection for 11.5 s.
  std::this_thread::sleep_for(11s);
  // All are told to stop before the first is joined, so that they can wind down side by side
  // rather than one after another.
  for (SlowClient& client : slow) client.Stop();
  for (SlowClient& client : slow) {
    client.Join();
    EXPECT_GE(client.Cuts(), 1);
    EXPECT_LT(client.LongestHeldS(), 11.5);
  }
  EXPECT_TRUE(own.Get("api/profil/" + token).Succeeded());
}

// More silent connections than a server could give threads, each address within its share.
TEST(ServerLimitsTest, SilentClientsFromManyAddressesLeaveTheOwnerAWorker) {
  const LocalServer server;
  const PlainClient own(server);
  const std::string token = own.SignUp("Watcher", "watcher@example.org");
  // 32 addresses with 8 connections each make 256, and 8 is the number the slow clients above
  // could hold from one address. The limit for an address therefore does not thin this flood out.
  constexpr int kAddresses = 32;
  const SilentFlood silent(server, kAddresses, 8);
  Within(10, [&] { return silent.Holding() == 8 * kAddresses; });
  std::this_thread::sleep_for(1s);
  // Behind a thread for each connection he would wait for theirs to be cut, ten seconds or more.
  for (int i = 0; i < 5; ++i) {
    // The second above and five of these pauses make 3.5 s. With quick answers all five rounds
    // fall while the silent connections are still open.
    std::this_thread::sleep_for(500ms);
    const Clock::time_point asked = Clock::now();
    EXPECT_TRUE(own.Get("api/profil/" + token).Succeeded());
    EXPECT_LT(SecondsSince(asked), 3);
    EXPECT_FALSE(own.LogIn("watcher@example.org", "Watcher").empty());
  }
}

// The first line of the answer to a request sent as it stands, or empty when the server closed without one.
std::string StatusLineFor(const LocalServer& server, const std::string& request) {
  // TLS is spoken by hand here so that malformed requests reach the server byte for byte, without
  // an HTTP library correcting or rejecting them first.
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  // A read that gets nothing for 15 s fails, which ends the loop below, so a server that stays
  // silent costs a failed check and not a hanging test.
  const timeval patience{.tv_sec = 15};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(server.AccountsPort()))};
  inet_pton(AF_INET, server.Host().c_str(), &to.sin_addr);
  std::string reply;
  if (connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
    SSL* ssl = SSL_new(context);
    SSL_set_fd(ssl, socket);
    if (SSL_connect(ssl) == 1 && SSL_write(ssl, request.data(), static_cast<int>(request.size())) > 0) {
      char buffer[4096];
      // Reads until the server closes, an error occurs or the patience runs out; each of these
      // makes SSL_read return zero or less. What arrived before that is kept.
      for (int got = 0; (got = SSL_read(ssl, buffer, sizeof buffer)) > 0;) reply.append(buffer, size_t(got));
    }
    // Freeing the SSL object leaves a descriptor given by SSL_set_fd open, so the socket is closed
    // separately.
    SSL_free(ssl);
  }
  close(socket);
  SSL_CTX_free(context);
  // With no line break in the reply, find gives npos and the whole reply is returned; an empty
  // reply stays empty and matches no expected status.
  return reply.substr(0, reply.find("\r\n"));
}

TEST(ServerLimitsTest, RequestsThatAreTooLongOrOfUnboundedLengthAreRefused) {
  const LocalServer server;
  // Stops after a header line, without the blank line that ends the headers, so that a case can
  // add its own headers before closing them.
  const std::string head = "Host: varnelo\r\nContent-Type: application/x-www-form-urlencoded\r\n";
  // The first case is the control: a short GET with the shared head gets as far as its unknown
  // token and a 401, so the head alone is not what turns the longer GETs away. Among the rest are
  // a body with no stated length, one sent in chunks and one of 5000 bytes.
  const struct {
    std::string request;
    const char* status;
  } kCases[] = {
      {"GET /api/profil/nobody HTTP/1.1\r\n" + head + "\r\n", "HTTP/1.1 401"},
      {"POST /api/login/ HTTP/1.1\r\n" + head + "Content-Length: 9\r\n\r\nemail=a@b", "HTTP/1.1 400"},
      {"GET /api/profil/" + std::string(2000, 'x') + " HTTP/1.1\r\n" + head + "\r\n", "HTTP/1.1 400"},
      {"GET /api/profil/x HTTP/1.1\r\n" + head + "X-Pad: " + std::string(9000, 'x') + "\r\n\r\n",
       "HTTP/1.1 400"},
      {"POST /api/login/ HTTP/1.1\r\n" + head + "\r\nemail=a", "HTTP/1.1 400"},
      {"POST /api/login/ HTTP/1.1\r\n" + head + "Transfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\n\r\n",
       "HTTP/1.1 400"},
      {"POST /api/login/ HTTP/1.1\r\n" + head + "Content-Length: 5000\r\n\r\n" + std::string(5000, 'a'),
       "HTTP/1.1 400"},
      {"POST /api/login/ HTTP/1.1\r\n" + head + "Content-Encoding: gzip\r\nContent-Length: 1\r\n\r\na",
       "HTTP/1.1 400"},
      {"HELLO\r\n\r\n", "HTTP/1.1 400"},
  };
  for (const auto& [request, status] : kCases)
    EXPECT_THAT(StatusLineFor(server, request), StartsWith(status)) << request.substr(0, 60);
}

TEST(ServerLimitsTest, WrongPasswordsAndSignUpsAreSpacedOutButTheRightPasswordOpensOnceTheWaitIsOver) {
  const LocalServer server;
  const PlainClient own(server);
  ASSERT_NE(own.SignUp("Ann", "ann@example.org"), "");

  // All guesses name one account and come from an address that is not the owner's. At most ten are
  // answered, while the sprayer below, who names a new account each time, gets at least twenty:
  // one account's allowance is tighter than one address's.
  const PlainClient guesser(server, "127.0.1.1");
  int answered = 0;
  int refused = 0;
  HttpReply reply;
  for (int i = 0; i < 30; ++i) {
    guesser.LogIn("ann@example.org", "guess", &reply);
    // A wrong password still gets a successful reply, so this counts the guesses the server
    // judged. Together with the refusals they must make 30, which rules out any other kind of
    // answer.
    answered += reply.Succeeded();
    refused += kTooManyAttempts.Matches(reply);
  }
  EXPECT_LE(answered, 10);
  EXPECT_EQ(answered + refused, 30) << reply.status << reply.body;
  // The owner keeps trying from his own address while the wait runs. Those tries must not push its
  // end beyond twenty seconds.
  EXPECT_TRUE(Within(20, [&] { return !own.LogIn("ann@example.org", "Ann").empty(); }));

  const PlainClient sprayer(server, "127.0.1.2");
  answered = refused = 0;
  for (int i = 0; i < 40; ++i) {
    sprayer.LogIn(fmt::format("someone{}@example.org", i), "guess", &reply);
    answered += reply.Succeeded();
    refused += kTooManyAttempts.Matches(reply);
  }
  // A few more come through when the attempts take seconds, and on a busy machine one may come just as a
  // wait is over; the others are refused.
  EXPECT_THAT(answered, AllOf(Ge(20), Le(30)));
  EXPECT_EQ(answered + refused, 40);

  const PlainClient maker(server, "127.0.1.3");
  int made = 0;
  // `reply` is overwritten on every round, so after the loop it holds the answer to the last of
  // the 22 attempts, which must be a refusal since only 20 accounts are made.
  for (int i = 0; i < 22; ++i)
    made += !maker.SignUp(fmt::format("Maker {}", i), fmt::format("m{}@example.org", i), &reply).empty();
  EXPECT_EQ(made, 20);
  EXPECT_TRUE(kTooManyAttempts.Matches(reply));
  EXPECT_NE(own.SignUp("Bo", "bo@example.org"), "") << "another address may still sign up";
}

TEST(ServerLimitsTest, NoRequestSetsAnAccountsScore) {
  const LocalServer server;
  const PlainClient own(server);
  const std::string token = own.SignUp("Ann", "ann@example.org");
  const std::string game = "api/game/" + token;
  EXPECT_TRUE(kBadRequest.Matches(own.Post(game, {{"name", kGame}, {"login", ""}, {"score", "2147483647"}})));
  // The same form with a score of zero is accepted, which shows that the refusal above was for the
  // number and not for the shape of the request.
  EXPECT_TRUE(own.Post(game, {{"name", kGame}, {"login", ""}, {"score", "0"}}).Succeeded());
  const HttpReply put = own.Put(game, R"({"name":"Varnelo","score":2147483647})");
  EXPECT_TRUE(kNotFound.Matches(put)) << put.status << put.body;
  // The score is read back by two routes, which write it differently: the list as a quoted string,
  // the game as a bare number.
  EXPECT_THAT(own.Post("api/lb/" + token, {{"country", ""}, {"nb", "10"}, {"game", kGame}}).body,
              HasSubstr(R"("score":"0")"));
  EXPECT_THAT(own.Get(game).body, HasSubstr(R"("score":0)"));
}

TEST(ServerLimitsTest, NamesThatLookAlikeOrHideCharactersAreRefused) {
  const LocalServer server;
  const PlainClient own(server);
  ASSERT_NE(own.SignUp("bob", "bob@example.org"), "");
  const std::string alice = own.SignUp("Alice", "alice@example.org");
  // Unseen characters and blanks at the ends make a name bad in itself. A name that merely reads
  // like an existing one is well formed but taken: with a Cyrillic o in the middle it still looks
  // like bob.
  const struct {
    const char* name;
    Refusal refusal;
  } kCases[] = {
      {"bob\u200B", kBadName},                                       // zero-width space
      {"\u200Fbob", kBadName},                                       // right-to-left mark
      {"bo\u0007b", kBadName},  {"bo\u00ADb", kBadName},             // soft hyphen
      {"bob\uE000", kBadName},                                       // private use
      {"bob\u00A0", kBadName},  {"\u3000bob", kBadName},             // blanks at either end
      {"BOB", kNameTaken},      {"\uFF42\uFF4F\uFF42", kNameTaken},  // full-width letters
      {"Bo\u0042", kNameTaken}, {"b\u043Eb", kNameTaken},            // a Cyrillic o
      {"b\u03BFB", kNameTaken},                                      // a Greek o
  };
  int i = 0;
  for (const auto& [name, refusal] : kCases) {
    // Each from an address of its own, which may sign up only so often.
    const PlainClient stranger(server, fmt::format("127.0.2.{}", ++i));
    HttpReply reply;
    EXPECT_EQ(stranger.SignUp(name, fmt::format("other{}@example.org", i), &reply), "") << name;
    EXPECT_TRUE(refusal.Matches(reply)) << name << ": " << reply.body;
    // The same name is then tried as a new name for Alice, so that renaming cannot be a way round
    // the rule for sign-ups. This route takes the name in Base64.
    const HttpReply renamed =
        own.Put("api/profil/" + alice, nlohmann::json{{"name", Crypto::ToBase64(name)}}.dump());
    EXPECT_TRUE(refusal.Matches(renamed)) << name << ": " << renamed.body;
  }
  // A change of case alone collides with the account's own name, which must not count as taken by
  // somebody else.
  EXPECT_TRUE(own.Put("api/profil/" + alice, R"({"name":"QUxJQ0U="})").Succeeded()) << "ALICE, her own name";
  // Letters outside ASCII must still be welcome, so the rule cannot simply refuse everything
  // unfamiliar.
  EXPECT_NE(own.SignUp("Zoë", "zoe@example.org"), "");
  EXPECT_NE(own.SignUp("小さな旅人", "small@example.org"), "");
}

TEST(ServerLimitsTest, ATokenUnusedForThirtyDaysEnds) {
  LocalServer server;
  const PlainClient own(server);
  const std::string idle = own.SignUp("Ann", "ann@example.org");
  const std::string busy = own.LogIn("ann@example.org", "Ann");
  // The server is stopped before its database file is changed from here, and started again to
  // judge the tokens by their new age. Both tokens belong to one account, so each must age by
  // itself.
  server.Kill();
  Age(server, idle, 31);
  Age(server, busy, 29);
  server.Start();
  EXPECT_TRUE(kUnknownToken.Matches(own.Get("api/profil/" + idle)));
  EXPECT_TRUE(own.Get("api/profil/" + busy).Succeeded());

  // The token was used just above, so it is now 29 days old; had that use not been recorded, it
  // would be 29 + 29 = 58 days old and refused.
  server.Kill();
  Age(server, busy, 29);
  server.Start();
  EXPECT_TRUE(own.Get("api/profil/" + busy).Succeeded()) << "each use starts its thirty days afresh";
}

// Leaving the port at zero makes the system choose a free one, which getsockname reads back before
// the socket is closed. As nothing listens there, a connection to it is refused.
int ClosedPort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
  close(probe);
  return ntohs(address.sin_port);
}

TEST(ServerLimitsTest, AResetAnswersAtOnceAndAlikeForAnyAddressAndMailsAfterwards) {
  const MailServer mail;
  const LocalServer server(mail.SettingsFile());
  const PlainClient own(server);
  ASSERT_NE(own.SignUp("Ann", "ann@example.org"), "");
  // Each call makes a new client at the given address and times the request, so both the answers
  // and their delays can be compared.
  const auto reset = [&](const char* email, const char* from) {
    const Clock::time_point start = Clock::now();
    const HttpReply reply = PlainClient(server, from).Post("api/password/reset/", {{"email", email}});
    return std::pair{reply, SecondsSince(start)};
  };
  // The quickest of each, which a busy machine delays least; a password made before the answer would show
  // in all three.
  double known = 60;
  double unknown = 60;
  for (int i = 0; i < 3; ++i) {
    const auto [toAnn, annSeconds] = reset("ann@example.org", "127.0.1.1");
    const auto [toNobody, nobodySeconds] = reset("nobody@example.org", "127.0.1.2");
    EXPECT_EQ(toAnn.status, 200);
    EXPECT_EQ(toAnn.body, toNobody.body);
    EXPECT_EQ(toAnn.status, toNobody.status);
    known = std::min(known, annSeconds);
    unknown = std::min(unknown, nobodySeconds);
  }
  EXPECT_LT(std::abs(known - unknown), 0.1) << known << " " << unknown;
  EXPECT_TRUE(Within(10, [&] { return mail.Received().size() == 3; }));
  // A fourth request for each address, from a client address not yet used here, so the refusal
  // comes from the count kept for the e-mail address. The unknown one must be refused as well, or
  // the difference would tell which accounts exist.
  EXPECT_TRUE(kTooManyAttempts.Matches(reset("ann@example.org", "127.0.1.3").first));
  EXPECT_TRUE(kTooManyAttempts.Matches(reset("nobody@example.org", "127.0.1.3").first));
  // Gives a fourth mail, if one were sent by mistake, time to arrive before the count is checked
  // again.
  std::this_thread::sleep_for(500ms);
  EXPECT_THAT(mail.Received(), SizeIs(3));

  const TemporaryFolder elsewhere;
  nlohmann::json down = nlohmann::json::parse(*Files::Read(mail.SettingsFile()));
  // Only the port differs from the working settings, so this second server fails at delivering the
  // mail and not at reading its settings.
  down["mailServerPort"] = ClosedPort();
  Files::Replace(elsewhere.Path() / "mail.json", down.dump());
  const LocalServer withoutMail(elsewhere.Path() / "mail.json");
  const PlainClient player(withoutMail);
  ASSERT_NE(player.SignUp("Ann", "ann@example.org"), "");
  // The failed delivery must not show in the answer, and since no new password reached Ann, her
  // old one has to go on working.
  const HttpReply toAnn = player.Post("api/password/reset/", {{"email", "ann@example.org"}});
  const HttpReply toNobody = player.Post("api/password/reset/", {{"email", "nobody@example.org"}});
  EXPECT_TRUE(toAnn.Succeeded());
  EXPECT_EQ(toAnn.body, toNobody.body);
  EXPECT_EQ(toAnn.status, toNobody.status);
  EXPECT_FALSE(player.LogIn("ann@example.org", "Ann").empty()) << "the old password still holds";
}

}  // namespace
