#include "Check/Abuse.h"

#include <sys/resource.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "Check/Accounts/MailServer.h"
#include "Check/Accounts/PlainClient.h"
#include "Check/Accounts/SlowClient.h"
#include "Check/LocalServer.h"
#include "Platform/Net/AccountProtocol.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSlowClients = 64;
constexpr int kSlowAddresses = 4;  // 16 clients each, twice what one address may hold
constexpr auto kFlood = 60s;
constexpr int kMostFloodAttempts = 20'000;
constexpr int kResets = 20;
constexpr auto kProfilePace = 50ms;
constexpr auto kLongestWaitForLogin = 360s;

// The limits that must hold.
constexpr double kMostProfileP99Ms = 1000;
constexpr int kMostAccountLogins = 10;
constexpr int kMostResetsMailed = 3;

double SecondsOf(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// Sends wrong-password logins as fast as answers come, and counts the answers that were not refusals.
class LoginFlood {
 public:
  LoginFlood(const PlainClient& client, std::function<std::string(int)> emailOf)
      : thread_([this, &client, emailOf = std::move(emailOf)] {
          const Clock::time_point end = Clock::now() + kFlood;
          for (int i = 0; i < kMostFloodAttempts && Clock::now() < end; ++i) {
            const std::string email = emailOf(i);
            const HttpReply reply = client.Post(
                "api/login/", {{"email", email}, {"hash", AccountProtocol::PasswordHash("guess", "salt")}});
            reply.Succeeded() ? ++answered_ : ++refused_;
          }
        }) {}

  int Answered() {
    if (thread_.joinable()) thread_.join();
    return answered_;
  }
  int Refused() const { return refused_; }

 private:
  int answered_ = 0;
  int refused_ = 0;
  std::thread thread_;
};

void AllowManySockets() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

// The value that this share of them does not exceed.
double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

}  // namespace

int RunAbuse() {
  AllowManySockets();
  const MailServer mail;
  const LocalServer server(mail.SettingsFile());
  const PlainClient own(server);
  const std::string token = own.SignUp("Watcher", "watcher@example.org");
  if (token.empty() || own.SignUp("Victim", "victim@example.org").empty())
    throw std::runtime_error("the server refused the first accounts");

  std::deque<SlowClient> slow;
  for (int i = 0; i < kSlowClients; ++i)
    slow.emplace_back(server, fmt::format("127.0.0.{}", 2 + i % kSlowAddresses));
  std::this_thread::sleep_for(3s);

  const Clock::time_point floodStart = Clock::now();
  const PlainClient accountFlooder(server, "127.0.1.1");
  const PlainClient addressFlooder(server, "127.0.1.2");
  LoginFlood accountFlood(accountFlooder, [](int) { return std::string("victim@example.org"); });
  LoginFlood addressFlood(addressFlooder, [](int i) { return fmt::format("nobody{}@example.org", i); });
  int resetsAsked = 0;
  std::thread resets([&server, floodStart, &resetsAsked] {
    const PlainClient resetter(server, "127.0.1.3");
    for (; resetsAsked < kResets && Clock::now() - floodStart < kFlood; ++resetsAsked)
      resetter.Post("api/password/reset/", {{"email", "victim@example.org"}});
  });

  std::vector<double> profileMs;
  int profileFailed = 0;
  while (Clock::now() - floodStart < kFlood) {
    const Clock::time_point asked = Clock::now();
    if (!own.Get("api/profil/" + token).Succeeded()) ++profileFailed;
    profileMs.push_back(1000 * SecondsOf(Clock::now() - asked));
    std::this_thread::sleep_for(kProfilePace);
  }
  const int accountAnswered = accountFlood.Answered();
  const int addressAnswered = addressFlood.Answered();
  resets.join();
  // Now, since a server that has given in may keep what follows waiting for minutes.
  const double p99 = Percentile(profileMs, 99);
  fmt::print(
      "slow_clients {}\nslow_addresses {}\nprofile_requests {}\nprofile_failed {}\nprofile_p50_ms {:.1f}\n"
      "profile_p99_ms {:.1f}\nprofile_max_ms {:.1f}\naccount_logins_answered_in_a_minute {}\n"
      "address_logins_answered_in_a_minute {}\nlogins_refused {}\n",
      kSlowClients, kSlowAddresses, profileMs.size(), profileFailed, Percentile(profileMs, 50), p99,
      Percentile(profileMs, 100), accountAnswered, addressAnswered,
      accountFlood.Refused() + addressFlood.Refused());
  std::fflush(stdout);

  // The owner, from his own address, once the account's wait is over.
  const Clock::time_point floodEnd = Clock::now();
  bool loggedIn = false;
  while (!loggedIn && Clock::now() - floodEnd < kLongestWaitForLogin) {
    loggedIn = !own.LogIn("victim@example.org", "Victim").empty();
    if (!loggedIn) std::this_thread::sleep_for(1s);
  }
  const double loginWait = SecondsOf(Clock::now() - floodEnd);

  for (SlowClient& client : slow) client.Stop();
  int cuts = 0;
  double longestHeld = 0;
  for (SlowClient& client : slow) {
    client.Join();
    cuts += client.Cuts();
    longestHeld = std::max(longestHeld, client.LongestHeldS());
  }
  const bool answering = own.Get("api/profil/" + token).Succeeded();
  // The resets were asked a minute ago or more, which leaves their mails time to arrive.
  const std::size_t mailed = mail.Received().size();

  fmt::print(
      "slow_cuts {}\nslow_longest_held_s {:.1f}\nresets_asked {}\nresets_mailed {}\nright_password_logs_in "
      "{}\n"
      "right_password_wait_s {:.1f}\nstill_answering {}\n",
      cuts, longestHeld, resetsAsked, mailed, loggedIn ? 1 : 0, loginWait, answering ? 1 : 0);
  const bool held = p99 < kMostProfileP99Ms && profileFailed == 0 && accountAnswered <= kMostAccountLogins &&
                    std::cmp_less_equal(mailed, kMostResetsMailed) && loggedIn && answering;
  return held ? 0 : 1;
}
