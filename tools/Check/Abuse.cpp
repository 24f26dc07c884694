#include "Check/Abuse.h"

#include <sys/resource.h>

#include <atomic>
#include <deque>
#include <filesystem>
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

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using AccountProtocol::PasswordHash;

constexpr char kOwnerEmail[] = "owner@example.org";
constexpr char kOwnerName[] = "Owner";
// Whose profile the owner reads: the owner's own logins end his older tokens.
constexpr char kWatcherEmail[] = "watcher@example.org";

// Each flood and how long it lasts; the whole check takes about six minutes.
constexpr int kSilentPerAddress = 8;
constexpr int kSilentAddresses[] = {32, 128};
constexpr auto kSilentFlood = 60s;
constexpr int kSlowClients = 64;
constexpr int kSlowAddresses = 4;  // 16 clients each, twice what one address may hold
constexpr int kGuessers = 16;
constexpr auto kGuessPace = 300ms;
constexpr auto kGuessing = 90s;
constexpr auto kOwnerPace = 2s;
constexpr int kChangers = 4;
constexpr auto kChangePace = 160ms;  // for each of them: 25 a second in all
constexpr auto kChanging = 30s;
constexpr auto kBoardFlood = 60s;
constexpr int kMostBoardPosts = 20'000;
constexpr int kResets = 20;
constexpr auto kProfilePace = 50ms;
constexpr auto kLoginPace = 1s;
constexpr auto kQuiet = 10s;

// The bounds that must hold.
constexpr double kMostProfileP99Ms = 1000;
constexpr double kMostLoginP99Ms = 1500;
constexpr double kMostLoginP99MsWhileChanging = 1000;
constexpr double kFewestOwnerShare = 0.8;
constexpr double kMostGuessesAMinute = 10;
constexpr int kMostAddressLogins = 40;
constexpr int kMostResetsMailed = 3;
constexpr int kMostBoardRowsTaken = 60;
constexpr double kMostBoardGrowthMb = 1;

double SecondsOf(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// The value that this share of them does not exceed.
double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

void AllowManySockets() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

// Rows of `name value`, and whether every bound held.
class Report {
 public:
  template <typename T>
  void Row(const std::string& name, T value) {
    fmt::print("{} {}\n", name, value);
    std::fflush(stdout);
  }
  void Row(const std::string& name, double value) { Row(name, fmt::format("{:.1f}", value)); }
  // A figure that must hold.
  void Bound(const std::string& name, double value, bool held) {
    Row(name, value);
    if (!held) {
      fmt::print("bound_failed {}\n", name);
      held_ = false;
    }
  }
  bool Held() const { return held_; }

 private:
  bool held_ = true;
};

// Until `end`, the owner asks again and again from his own address, and each answer's time is kept.
class OwnerWatch {
 public:
  OwnerWatch(const PlainClient& owner, const std::string& token, Clock::time_point end)
      : profiles_([this, &owner, token, end] {
          Repeat(end, kProfilePace, profileMs_, [&] { return owner.Get("api/profil/" + token).Succeeded(); });
        }),
        logins_([this, &owner, end] {
          Repeat(end, kLoginPace, loginMs_, [&] { return !owner.LogIn(kOwnerEmail, kOwnerName).empty(); });
        }) {}

  void Join() {
    profiles_.join();
    logins_.join();
  }
  const std::vector<double>& ProfileMs() const { return profileMs_; }
  const std::vector<double>& LoginMs() const { return loginMs_; }
  int Failed() const { return failed_; }

 private:
  void Repeat(Clock::time_point end, Clock::duration pace, std::vector<double>& ms,
              const std::function<bool()>& ask) {
    while (Clock::now() < end) {
      const Clock::time_point asked = Clock::now();
      if (!ask()) ++failed_;
      ms.push_back(1000 * SecondsOf(Clock::now() - asked));
      std::this_thread::sleep_until(asked + pace);
    }
  }

  std::vector<double> profileMs_, loginMs_;
  std::atomic<int> failed_ = 0;
  std::thread profiles_, logins_;
};

// The owner's times with nobody else about, on this machine as busy as it is now.
struct Quiet {
  double profileP99Ms;
  double loginP99Ms;
};

// A bound holds when the owner waits less than the figure, or than a few times what he waits on a
// quiet server, which on a busy machine may already be more.
constexpr double kBusyMachineFactor = 3;

void ReportOwner(Report& report, const std::string& flood, OwnerWatch& watch, const Quiet& quiet,
                 double mostLoginMs) {
  watch.Join();
  report.Row(flood + "_owner_requests", watch.ProfileMs().size() + watch.LoginMs().size());
  report.Bound(flood + "_owner_failed", watch.Failed(), watch.Failed() == 0);
  report.Row(flood + "_profile_p50_ms", Percentile(watch.ProfileMs(), 50));
  const double profileP99 = Percentile(watch.ProfileMs(), 99);
  report.Bound(flood + "_profile_p99_ms", profileP99,
               profileP99 < std::max(kMostProfileP99Ms, kBusyMachineFactor * quiet.profileP99Ms));
  const double loginP99 = Percentile(watch.LoginMs(), 99);
  report.Bound(flood + "_login_p99_ms", loginP99,
               loginP99 < std::max(mostLoginMs, kBusyMachineFactor * quiet.loginP99Ms));
}

Quiet QuietTimes(Report& report, const PlainClient& owner, const std::string& token) {
  OwnerWatch watch(owner, token, Clock::now() + kQuiet);
  watch.Join();
  const Quiet quiet{Percentile(watch.ProfileMs(), 99), Percentile(watch.LoginMs(), 99)};
  report.Row("quiet_profile_p99_ms", quiet.profileP99Ms);
  report.Row("quiet_login_p99_ms", quiet.loginP99Ms);
  return quiet;
}

// Connections that say nothing from many addresses, and slow ones from a few, while the owner asks.
void SilentFloods(Report& report, const LocalServer& server, const PlainClient& owner,
                  const std::string& token, const Quiet& quiet) {
  std::deque<SlowClient> slow;
  for (int i = 0; i < kSlowClients; ++i)
    slow.emplace_back(server, fmt::format("127.0.0.{}", 2 + i % kSlowAddresses));
  for (const int addresses : kSilentAddresses) {
    const SilentFlood flood(server, addresses, kSilentPerAddress);
    std::this_thread::sleep_for(3s);
    OwnerWatch watch(owner, token, Clock::now() + kSilentFlood);
    const std::string name = fmt::format("silent_{}", addresses);
    report.Row(name + "_connections_held", flood.Holding());
    ReportOwner(report, name, watch, quiet, kMostLoginP99Ms);
    report.Row(name + "_cuts", flood.Cuts());
    report.Row(name + "_server_peak_mb", server.PeakMemoryMb());
  }
  for (SlowClient& client : slow) client.Stop();
  int cuts = 0;
  double longestHeld = 0;
  for (SlowClient& client : slow) {
    client.Join();
    cuts += client.Cuts();
    longestHeld = std::max(longestHeld, client.LongestHeldS());
  }
  report.Row("slow_clients", kSlowClients);
  report.Row("slow_cuts", cuts);
  report.Bound("slow_longest_held_s", longestHeld, longestHeld < 25);
}

// Wrong passwords as fast as answers come, each from a fresh address's share; counts the answered ones.
int SprayLogins(const LocalServer& server, Clock::time_point end) {
  const PlainClient sprayer(server, "127.2.1.1");
  int answered = 0;
  for (int i = 0; Clock::now() < end; ++i) {
    answered += sprayer
                    .Post("api/login/", {{"email", fmt::format("nobody{}@example.org", i)},
                                         {"hash", PasswordHash("guess", "salt")}})
                    .Succeeded();
  }
  return answered;
}

// Strangers from many addresses guess the owner's password while he logs in where he did before; one address
// tries many e-mail addresses, another asks for resets.
void Guessing(Report& report, const LocalServer& server, const PlainClient& owner, const MailServer& mail) {
  const Clock::time_point end = Clock::now() + kGuessing;
  std::atomic<int> answered = 0;
  std::vector<std::jthread> guessers;
  for (int i = 0; i < kGuessers; ++i) {
    guessers.emplace_back([&server, &answered, end, from = fmt::format("127.2.0.{}", 1 + i)] {
      const PlainClient guesser(server, from);
      for (Clock::time_point asked = Clock::now(); asked < end; asked = Clock::now()) {
        answered += guesser.Post("api/login/", {{"email", kOwnerEmail}, {"hash", PasswordHash("guess", "s")}})
                        .Succeeded();
        std::this_thread::sleep_until(asked + kGuessPace);
      }
    });
  }
  int sprayed = 0;
  std::jthread spray([&] { sprayed = SprayLogins(server, end); });
  std::jthread resets([&server, end] {
    const PlainClient resetter(server, "127.2.2.1");
    for (int i = 0; i < kResets && Clock::now() < end; ++i)
      resetter.Post("api/password/reset/", {{"email", kOwnerEmail}});
  });
  int tries = 0;
  int inside = 0;
  for (Clock::time_point asked = Clock::now(); asked < end; asked = Clock::now(), ++tries) {
    inside += !owner.LogIn(kOwnerEmail, kOwnerName).empty();
    std::this_thread::sleep_until(asked + kOwnerPace);
  }
  for (std::jthread& guesser : guessers) guesser.join();
  spray.join();
  resets.join();
  report.Row("guessing_addresses", kGuessers);
  report.Row("guessing_owner_tries", tries);
  report.Bound("guessing_owner_logged_in", inside, inside >= kFewestOwnerShare * tries);
  const double aMinute = answered / (SecondsOf(kGuessing) / 60);
  report.Bound("guessing_answered_a_minute", aMinute, aMinute <= kMostGuessesAMinute);
  report.Bound("address_logins_answered", sprayed, sprayed <= kMostAddressLogins);
  // The resets began a minute and a half ago, which leaves their mails time to arrive.
  const int mailed = int(mail.Received().size());
  report.Bound("resets_mailed", mailed, mailed <= kMostResetsMailed);
}

// Accounts of their own, each on an address of its own, change their passwords over and over.
void PasswordChanges(Report& report, const LocalServer& server, const PlainClient& owner,
                     const std::string& token, const Quiet& quiet) {
  std::vector<std::string> tokens;
  for (int i = 0; i < kChangers; ++i) {
    tokens.push_back(PlainClient(server, fmt::format("127.3.0.{}", 1 + i))
                         .SignUp(fmt::format("Changer {}", i), fmt::format("changer{}@example.org", i)));
  }
  const Clock::time_point end = Clock::now() + kChanging;
  std::atomic<int> changed = 0;
  std::vector<std::jthread> changers;
  for (int i = 0; i < kChangers; ++i) {
    changers.emplace_back(
        [&server, &changed, end, token = tokens[size_t(i)], from = fmt::format("127.3.0.{}", 1 + i)] {
          const PlainClient changer(server, from);
          const std::string body = nlohmann::json{{"hash", PasswordHash("another", "s")}}.dump();
          for (Clock::time_point asked = Clock::now(); asked < end; asked = Clock::now()) {
            changed += changer.Put("api/password/" + token, body).Succeeded();
            std::this_thread::sleep_until(asked + kChangePace);
          }
        });
  }
  OwnerWatch watch(owner, token, end);
  ReportOwner(report, "changes", watch, quiet, kMostLoginP99MsWhileChanging);
  for (std::jthread& changer : changers) changer.join();
  report.Row("changes_taken", changed.load());
}

std::uintmax_t DatabaseBytes(const LocalServer& server) {
  std::uintmax_t bytes = 0;
  for (const char* file : {"accounts.sqlite", "accounts.sqlite-wal", "accounts.sqlite-journal"}) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(server.Data() / file, missing);
    if (!missing) bytes += size;
  }
  return bytes;
}

// One address reports scores as fast as answers come, each from a new device, half of them on new boards.
void BoardFlood(Report& report, const LocalServer& server) {
  const std::string apiKey = nlohmann::json::parse(*Files::Read(server.SettingsFile())).at("accounts.apiKey");
  const std::uintmax_t before = DatabaseBytes(server);
  const PlainClient flooder(server, "127.4.0.1");
  int taken = 0;
  int posts = 0;
  for (const Clock::time_point end = Clock::now() + kBoardFlood;
       posts < kMostBoardPosts && Clock::now() < end; ++posts) {
    taken += flooder
                 .Post("world/score/", {{"apikey", apiKey},
                                        {"board", posts % 2 ? "world" : fmt::format("board {}", posts)},
                                        {"key", Crypto::ToHex(Crypto::Sha256(std::to_string(posts)))},
                                        {"name", std::string(AccountProtocol::kNameCharacters, 'x')},
                                        {"score", "1000"}})
                 .Succeeded();
  }
  const double growthMb = double(DatabaseBytes(server) - std::min(before, DatabaseBytes(server))) / (1 << 20);
  report.Row("board_posts", posts);
  report.Bound("board_rows_taken", taken, taken <= kMostBoardRowsTaken);
  report.Bound("board_database_growth_mb", growthMb, growthMb < kMostBoardGrowthMb);
}

}  // namespace

int RunAbuse() {
  AllowManySockets();
  const MailServer mail;
  const LocalServer server(mail.SettingsFile());
  const PlainClient owner(server);
  const std::string token = owner.SignUp("Watcher", kWatcherEmail);
  if (token.empty() || owner.SignUp(kOwnerName, kOwnerEmail).empty())
    throw std::runtime_error("the server refused the first accounts");
  Report report;
  const Quiet quiet = QuietTimes(report, owner, token);
  report.Row("quiet_server_peak_mb", server.PeakMemoryMb());
  SilentFloods(report, server, owner, token, quiet);
  Guessing(report, server, owner, mail);
  PasswordChanges(report, server, owner, token, quiet);
  BoardFlood(report, server);
  const bool answering = owner.Get("api/profil/" + token).Succeeded();
  report.Bound("still_answering", answering ? 1 : 0, answering);
  return report.Held() ? 0 : 1;
}
