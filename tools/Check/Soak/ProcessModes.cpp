// Whole matches between real game processes around the real server, over ENet on loopback. Each game runs
// its window on the offscreen video driver, its sound on the null one and its files in folders of its own,
// and a robot inside it plays by pointer and reports what the game shows (Check/Online/RobotSeat.h). This
// side kills games, stops them and kills the server, and checks what the survivors show against it.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <thread>
#include <tuple>

#include "Check/LocalServer.h"
#include "Check/Online/RobotSeat.h"
#include "Check/Online/Schedule.h"
#include "Check/Robot/Hand.h"
#include "Check/Robot/MatchState.h"
#include "Check/Soak/SoakModes.h"
#include "Platform/Scene/Time.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

// A game that drew nothing while it could run: no busy machine excuses it, as the seconds it is judged on
// left it a core.
class HungGame : public PlayFailure {
 public:
  using PlayFailure::PlayFailure;
};

using Clock = std::chrono::steady_clock;

constexpr double kMatchSeconds = 40 * 60;
constexpr double kLeaveIsToldWithin =
    60 + 40;  // the place is kept a minute, and the line is found dead first
constexpr double kPanelWithin = 30;
constexpr double kTrustedAfterReturn = 15;
constexpr double kSurelyFoundDead = 25;  // the line is found dead in 10 s, and a busy machine is slower
// A running game writes a line a second; one silent this long while it could run has hung.
constexpr double kSilentSeconds = 10;
constexpr int kTries = 3;  // of a match that a busy machine starved
constexpr std::string_view kAway = "SomeoneIsDisconnected_Panel";
// Seconds in which the game drew frames, as it says once a second, by which a countdown must have moved.
constexpr int kCountdownMovesWithin = 8;
constexpr std::string_view kReconnecting = "ReconnectingToServer_Panel";
constexpr int kPlaying = 3;
constexpr size_t kLogLines = 12;  // of a seat's log, in a failure's message

// Their words in English, the language that a first launch takes.
constexpr std::string_view kPlaceLost = "The journey has gone on without you.";
constexpr std::string_view kServerStopped = "The server has stopped, and the match ended with it.";

constexpr std::pair<const char*, const char*> kFolders[]{{"XDG_CONFIG_HOME", "config"},
                                                         {"XDG_DATA_HOME", "data"},
                                                         {"XDG_STATE_HOME", "state"},
                                                         {"XDG_CACHE_HOME", "cache"}};

// The seconds left on a countdown such as "0:42", and the words around it.
std::optional<std::pair<int, std::string>> CountdownIn(const std::string& text) {
  static const std::regex kTime(R"((\d+):(\d\d))");
  std::smatch found;
  if (!std::regex_search(text, found, kTime)) return std::nullopt;
  return std::pair{std::stoi(found[1]) * 60 + std::stoi(found[2]),
                   found.prefix().str() + found.suffix().str()};
}

// A panel's words, whose line breaks the seat writes as "\n".
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t from = 0; from < text.size();) {
    const size_t end = std::min(text.find("\\n", from), text.size());
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

class SeatProcess {
 public:
  SeatProcess(const RobotSeat& seat, const std::filesystem::path& settings, const std::filesystem::path& home)
      : errors_(home / "output.txt") {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot open a report pipe");
    const auto program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("varnelo-check-seat");
    RobotSeat own = seat;
    own.reportFd = 3;
    const std::string seatText = FormatRobotSeat(own);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start varnelo-check-seat");
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(ends[1], 3);
      const int output = open(errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(output, STDOUT_FILENO);
      dup2(output, STDERR_FILENO);
      for (const auto& [variable, folder] : kFolders) setenv(variable, (home / folder).c_str(), 1);
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      // Many games share the machine: each draws on a thread or two rather than one a core.
      setenv("LP_NUM_THREADS", "2", 1);
      execl(program.c_str(), program.c_str(), "--settings", settings.c_str(), "--seat", seatText.c_str(),
            nullptr);
      _exit(127);
    }
    close(ends[1]);
    fd_ = ends[0];
    fcntl(fd_, F_SETFL, O_NONBLOCK);
  }

  ~SeatProcess() {
    Kill();
    close(fd_);
  }
  SeatProcess(const SeatProcess&) = delete;
  SeatProcess& operator=(const SeatProcess&) = delete;

  pid_t Pid() const { return pid_; }

  void Signal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
  }

  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(std::exchange(pid_, 0), nullptr, 0);
  }

  // False once it has ended by itself.
  bool IsRunning() {
    if (pid_ <= 0) return false;
    if (waitpid(pid_, nullptr, WNOHANG) == 0) return true;
    pid_ = 0;
    return false;
  }

  std::vector<std::string> ReadLines() {
    char chunk[4096];
    for (ssize_t got = 0; (got = read(fd_, chunk, sizeof chunk)) > 0;) buffer_.append(chunk, size_t(got));
    std::vector<std::string> lines;
    for (size_t end = buffer_.find('\n'); end != std::string::npos; end = buffer_.find('\n')) {
      lines.push_back(buffer_.substr(0, end));
      buffer_.erase(0, end + 1);
    }
    return lines;
  }

  std::string LastWords() const {
    std::ifstream file(errors_);
    std::string line, last;
    while (std::getline(file, line)) {
      if (!line.empty()) last = line;
    }
    return last;
  }

 private:
  std::filesystem::path errors_;
  pid_t pid_ = 0;
  int fd_ = -1;
  std::string buffer_;
};

struct Fault {
  enum class Kind { Kill, StopShort, StopLong, RestartServer };
  enum class Moment { Any, ToMove, InVisit };

  // Whether it takes a seat's place, which someone must keep to the end.
  bool Ends() const { return kind == Kind::Kill || kind == Kind::StopLong; }

  Kind kind = Kind::Kill;
  bool master = false;  // whoever is master when it comes, as the role moves
  Moment moment = Moment::Any;
  int seat = 0;
  int stage = kPlaying;
  int turn = 1;
  double seconds = 0;
};

struct Plan {
  RoomPlan room;
  std::vector<Fault> faults;
};

Plan PlanMatch(uint64_t seed) {
  std::mt19937_64 chance(seed);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(chance); };
  Plan plan;
  const int humans = between(2, PlayerManager::kMaxTravellers);
  plan.room = {.humans = humans,
               .computers = between(std::max(PlayerManager::kMinTravellers - humans, 0),
                                    PlayerManager::kMaxTravellers - humans),
               .forFriends = false,
               .reversed = between(0, 1) == 1};
  const int travellers = humans + plan.room.computers;
  std::vector<bool> gone(static_cast<size_t>(humans), false);
  const int stayer = between(0, humans - 1);
  for (int count = between(1, 3); count > 0; --count) {
    using enum Fault::Kind;
    constexpr Fault::Kind kKinds[]{Kill, Kill, StopShort, StopShort, StopLong, RestartServer};
    Fault fault{.kind = kKinds[between(0, 5)], .seat = between(0, humans - 1)};
    if (gone[size_t(fault.seat)] || (fault.Ends() && fault.seat == stayer)) continue;
    if (fault.kind == Kill && between(0, 1) == 1) {
      // Half the kills take the master, at each of the moments in which a master can be lost.
      using enum Fault::Moment;
      constexpr std::pair<int, Fault::Moment> kMoments[]{
          {0, Any}, {1, Any}, {2, Any}, {kPlaying, Any}, {kPlaying, ToMove}, {kPlaying, InVisit}};
      fault.master = true;
      std::tie(fault.stage, fault.moment) = kMoments[between(0, 5)];
    } else {
      using enum Fault::Moment;
      constexpr std::pair<bool, Fault::Moment> kRoles[]{
          {false, Any}, {true, Any}, {false, ToMove}, {false, InVisit}};
      std::tie(fault.master, fault.moment) = kRoles[between(0, 3)];
      fault.stage = fault.kind == Kill ? std::min(between(0, 5), kPlaying) : kPlaying;
    }
    fault.turn = fault.stage == kPlaying ? between(1, 8 * travellers) : 0;
    fault.seconds = fault.kind == StopShort ? between(15, 40)
                    // About the minute that a place is kept from when the service finds the line dead,
                    // so that some come back just in time and others just too late.
                    : fault.kind == StopLong      ? between(70, 90)
                    : fault.kind == RestartServer ? between(5, 45)
                                                  : 0;
    gone[size_t(fault.seat)] = fault.Ends();
    plan.faults.push_back(fault);
    if (fault.kind == RestartServer) break;  // the match ends with it
  }
  return plan;
}

// What a seat's game has said, and what it must still show.
struct Seat {
  std::unique_ptr<SeatProcess> process;
  std::filesystem::path home;
  int stage = -1;
  int turn = 0;
  bool isMaster = false;
  bool isMover = false;
  bool isVisiting = false;
  int clock = -1;
  bool isOut = false;  // killed, or gone from the match for a reason the check gave it
  bool wasStopped = false;
  double trustedFrom = 0;
  std::optional<double> resumeAt;
  std::map<int, MatchState> handOvers;
  std::optional<MatchState> podium;
  std::vector<std::pair<double, std::string>> panels;  // when, "name text"
  std::vector<std::string> events;                     // "moved", "panel" and "closed" lines in order
  std::deque<std::string> logTail;                     // the last lines that the game logged
  bool isReturning = false;                            // back from a long stop, and not yet told where
  double lineAt = 0;                                   // its last line
  double heardAt = 0;                                  // its last line, or when it was last found starved
  Schedule heardSchedule;                              // when last heard
  double resumedAt = -1e9;                             // from the last stop that this check made
  size_t resumedFrom = 0;                              // its first event since then
  std::string traveller;                               // its own, once chosen
  std::string ready;                                   // the row of the travellers ready, as it drew it
  std::map<std::string, std::string> texts;            // what each panel that is up says now
  // The away notice's lines while it is up, one for each player away: the words around each countdown, its
  // last value (none when the line shows none), and the seconds in which frames were drawn since it moved.
  struct Countdown {
    std::string words;
    std::optional<int> left;
    int stood = 0;
  };
  bool isAwayShown = false;
  std::vector<Countdown> countdowns;
  std::vector<std::pair<double, int>> clocks;
  std::optional<std::string> heading;
  MatchState block;
};

// Something that a seat must show by a time.
struct Expectation {
  int seat;
  std::string panel;  // its name and, when given, the start of its text
  double from;
  double by;
  std::string why;
  std::string names = {};  // a traveller whom its text must name
};

class ProcessMatch {
 public:
  explicit ProcessMatch(uint64_t seed)
      : seed_(seed), plan_(PlanMatch(seed)), seats_(size_t(plan_.room.humans)) {}

  // What a busy machine did to the match: the games that it kept from drawing, when and how long.
  const std::string& Starvation() const { return starvation_; }

  void Play() {
    Tally(fmt::format("{} games, {} computers", plan_.room.humans, plan_.room.computers));
    for (int number = 0; number < plan_.room.humans; ++number) Launch(number);
    while (!IsOver()) {
      if (Now() > kMatchSeconds)
        throw PlayFailure(fmt::format("No end after {} s; {}", kMatchSeconds, Where()));
      for (int number = 0; number < std::ssize(seats_); ++number) Read(number);
      ApplyDueFaults();
      CheckExpectations();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const auto finishers = std::ranges::count_if(seats_, [](const Seat& s) { return s.podium.has_value(); });
    Tally(fmt::format("{} of {} reached the podium", finishers, plan_.room.humans));
  }

 private:
  double Now() const { return Seconds(began_); }

  void Launch(int number) {
    Seat& seat = seats_[size_t(number)];
    seat.process.reset();
    seat.home = folders_.Path() / fmt::format("seat{}-{}", number, ++launches_);
    std::filesystem::create_directories(seat.home);
    const RobotSeat robot{.number = number, .seed = seed_ * 16 + uint64_t(launches_), .plan = plan_.room};
    seat.process = std::make_unique<SeatProcess>(robot, server_.SettingsFile(), seat.home);
    seat.stage = -1;
    seat.handOvers.clear();
  }

  std::string Where() const {
    std::string where;
    for (size_t i = 0; i < seats_.size(); ++i) {
      const Seat& s = seats_[i];
      where += fmt::format("seat {}: stage {} turn {}{}{}{}, last heard at {:.0f} s, panels {}; ", i, s.stage,
                           s.turn, s.isOut ? " out" : "", s.podium ? " on the podium" : "",
                           s.resumeAt ? " stopped" : "", s.lineAt, PanelsSince(s, faultAt_));
    }
    return where + "faults: " + history_;
  }

  // What a seat showed since a moment, with when, for a failure's message.
  std::string PanelsSince(const Seat& seat, double since) const {
    std::string shown;
    std::string last;
    for (const auto& [at, panel] : seat.panels) {
      // A countdown changes the words every second: the first of a run of one panel's words says enough.
      const std::string name = panel.substr(0, panel.find(' '));
      if (at >= since && std::exchange(last, name) != name)
        shown += fmt::format("[{:.0f} s {}]", at, panel.substr(0, 80));
    }
    return shown.empty() ? "none" : shown;
  }

  bool IsOver() const {
    if (!expectations_.empty()) return false;
    if (serverEnded_) return true;
    return std::ranges::all_of(seats_, [](const Seat& s) { return s.isOut || s.podium; });
  }

  void Read(int number) {
    Seat& seat = seats_[size_t(number)];
    if (!seat.process) return;
    const std::vector<std::string> lines = seat.process->ReadLines();
    for (const std::string& line : lines) Take(number, line);
    if (!lines.empty() && seat.process->IsRunning()) {
      seat.heardSchedule = ReadSchedule(seat.process->Pid());
    }
    if (!seat.isOut && !seat.process->IsRunning()) {
      throw PlayFailure(fmt::format("Seat {} ended by itself: {}; {}{}", number, seat.process->LastWords(),
                                    Where(), LogTail(seat)));
    }
    if (lines.empty()) WatchSilence(number);
  }

  // A game that draws no frame while it could run has hung; one that waits for a core is only starved, and
  // is judged again on the seconds that follow, as a starved game may hang too.
  void WatchSilence(int number) {
    Seat& seat = seats_[size_t(number)];
    const double silent = Now() - seat.heardAt;
    if (seat.isOut || seat.resumeAt || seat.stage < 0 || silent < kSilentSeconds) return;
    const Schedule now = ReadSchedule(seat.process->Pid());
    const double ran = now.ran - seat.heardSchedule.ran;
    const double waited = WaitedForACore(seat.heardSchedule, now);
    if (WasStarved(seat.heardSchedule, now, silent)) {
      NoteStarved(number, silent, waited);
      seat.heardAt = Now();
      seat.heardSchedule = now;
      return;
    }
    throw HungGame(fmt::format(
        "Seat {} has drawn no frame for {:.0f} s, the last {:.0f} s of them while it could run (it "
        "ran {:.1f} s and waited {:.1f} s for a core); {}{}",
        number, Now() - seat.lineAt, silent, ran, waited, Where(), LogTail(seat)));
  }

  // A long frame is a stop that this check made, a busy machine's doing, or the game's own fault: the game
  // takes a frame of a few seconds for a stop of its process and finds its way back to its room. Only a
  // busy machine's doing excuses what follows.
  void JudgeGap(int number, double frame, double ran, double waited) {
    const Seat& seat = seats_[size_t(number)];
    // A shorter frame changes nothing in the game.
    if (Now() - seat.resumedAt < frame + 1 || frame < Time::kStoppedSeconds) return;
    if (waited >= frame / 2) return NoteStarved(number, frame, waited);
    // Before a room, a long frame only costs the lobby its line, which the menu finds again by itself.
    if (seat.stage < 0) return;
    throw PlayFailure(
        fmt::format("Seat {} took {:.1f} s over one frame, neither stopped nor starved (it ran "
                    "{:.1f} s and waited {:.1f} s for a core); {}{}",
                    number, frame, ran, waited, Where(), LogTail(seat)));
  }

  void NoteStarved(int number, double seconds, double waited) {
    Tally("a game starved by a busy machine");
    starvation_ +=
        fmt::format("[{:.0f} s: seat {} drew nothing for {:.1f} s, {:.1f} s of it waiting for a core]", Now(),
                    number, seconds, waited);
  }

  void Take(int number, const std::string& line) {
    Seat& seat = seats_[size_t(number)];
    if (seat.heading) {
      if (line == "end") return EndBlock(number);
      seat.block.push_back(line.substr(2));
      return;
    }
    seat.heardAt = seat.lineAt = Now();
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "moment") {
      int master = 0, mover = 0, visiting = 0;
      words >> seat.stage >> seat.turn >> master >> mover >> visiting;
      seat.isMaster = master != 0;
      seat.isMover = mover != 0;
      seat.isVisiting = visiting != 0;
    } else if (kind == "moved") {
      seat.events.push_back(fmt::format("moved {}", seat.turn));
    } else if (kind == "log") {
      seat.logTail.push_back(fmt::format("{:.0f} s {}", Now(), line.substr(4)));
      if (seat.logTail.size() > kLogLines) seat.logTail.pop_front();
    } else if (kind == "gap") {
      double frame = 0, ran = 0, waited = 0;
      words >> frame >> ran >> waited;
      JudgeGap(number, frame, ran, waited);
    } else if (kind == "tick") {
      JudgeCountdown(number);
    } else if (kind == "me") {
      seat.traveller = line.substr(3);
    } else if (kind == "ready") {
      TakeReadyRow(number, line.substr(6));
    } else if (kind == "text") {
      seat.panels.emplace_back(Now(), line.substr(5));
      TakeText(number, line.substr(5));
    } else if (kind == "closed") {
      seat.events.push_back(line);
      if (line == fmt::format("closed {}", kAway)) seat.isAwayShown = false;
      seat.texts.erase(line.substr(7));
    } else if (kind == "clock") {
      words >> seat.clock;
      seat.clocks.emplace_back(Now(), seat.clock);
    } else if (kind == "panel") {
      seat.panels.emplace_back(Now(), line.substr(6));
      seat.events.push_back(line);
      if (line.starts_with(fmt::format("panel {}", kAway))) {
        seat.isAwayShown = true;
        seat.countdowns.clear();
      }
      TakeText(number, line.substr(6));
      // Back from a long stop, it may find its place given up, and leaves.
      if (seat.isReturning && line.starts_with("panel NoRoom_Panel")) seat.isOut = true;
    } else if (kind == "handover" || kind == "podium") {
      seat.heading = line;
      seat.block.clear();
    } else if (kind == "menu" && seat.stage < 1) {
      seat.stage = -1;  // it left a room that had not begun, and finds another
    } else if (kind == "menu" && !seat.isOut && !serverEnded_) {
      const std::string last = seat.panels.empty() ? "none" : seat.panels.back().second;
      throw PlayFailure(
          fmt::format("Seat {} was sent back to the menu for no reason; its last panel: {}", number, last));
    }
  }

  // Every window shows the same travellers ready, each by name, its own player in the first place (the
  // others take the free places in the order in which their choices arrive, which differs from window to
  // window).
  void TakeReadyRow(int number, const std::string& row) {
    Seat& seat = seats_[size_t(number)];
    seat.ready = row;
    if (!seat.traveller.empty() && !row.starts_with(seat.traveller + ","))
      throw PlayFailure(
          fmt::format("Seat {} plays {} but shows the travellers ready as {}", number, seat.traveller, row));
    const auto names = [](const std::string& text) {
      std::vector<std::string> each;
      std::istringstream words(text);
      for (std::string name; std::getline(words, name, ',');) each.push_back(name);
      std::ranges::sort(each);
      return each;
    };
    for (size_t other = 0; other < seats_.size(); ++other) {
      const std::string& theirs = seats_[other].ready;
      if (!theirs.empty() && names(theirs) != names(row))
        throw PlayFailure(fmt::format("Seat {} shows the travellers ready as {}, seat {} as {}", number, row,
                                      other, theirs));
    }
  }

  void TakeText(int number, const std::string& panelAndText) {
    Seat& seat = seats_[size_t(number)];
    const size_t space = panelAndText.find(' ');
    const std::string name = panelAndText.substr(0, space);
    const std::string text = space == std::string::npos ? "" : panelAndText.substr(space + 1);
    seat.texts[name] = text;
    if (name != kAway) return;
    // Before their deal players are all "a player", so the same words may be about another one.
    const auto named = [this](const std::string& line) {
      return std::ranges::any_of(seats_, [&](const Seat& s) {
        return !s.traveller.empty() && line.find(s.traveller) != std::string::npos;
      });
    };
    std::vector<Seat::Countdown> before = std::move(seat.countdowns);
    seat.countdowns.clear();
    for (const std::string& line : LinesOf(text)) {
      const auto found = CountdownIn(line);
      Seat::Countdown now{found ? found->second : line, found ? std::optional(found->first) : std::nullopt};
      // The same words are the same player's line; one whose words are new is another away now.
      const auto last = std::ranges::find(before, now.words, &Seat::Countdown::words);
      if (last != before.end()) {
        if (named(line) && now.left && last->left && *now.left > *last->left + 1)
          throw PlayFailure(fmt::format("On seat {} the away notice's countdown rose from {} to {} s: {}",
                                        number, *last->left, *now.left, text));
        if (now.left == last->left) now.stood = last->stood;
        before.erase(last);
      }
      seat.countdowns.push_back(std::move(now));
    }
  }

  // The place kept for each one who is away is counted down where the others can see it: each line's
  // countdown moves in every few seconds in which the game draws, however few frames a busy machine lets it
  // draw. A notice of which nothing is drawn says nothing to judge.
  void JudgeCountdown(int number) {
    Seat& seat = seats_[size_t(number)];
    if (!seat.isAwayShown) return;
    for (Seat::Countdown& line : seat.countdowns) {
      if (line.words.empty() || line.left == 0 || ++line.stood < kCountdownMovesWithin) continue;
      throw PlayFailure(
          line.left ? fmt::format("On seat {} the away notice's countdown stood at {} s through {} s of "
                                  "frames: {}",
                                  number, *line.left, line.stood, seat.texts[std::string(kAway)])
                    : fmt::format("On seat {} the away notice showed no countdown through {} s of frames: {}",
                                  number, line.stood, seat.texts[std::string(kAway)]));
    }
  }

  void EndBlock(int number) {
    Seat& seat = seats_[size_t(number)];
    const std::string heading = *std::exchange(seat.heading, std::nullopt);
    MatchState state = std::move(seat.block);
    if (Now() < seat.trustedFrom) return;
    if (heading == "podium") {
      for (const Seat& other : seats_) {
        if (other.podium) Compare(*other.podium, state, fmt::format("On the podium of seat {}", number));
      }
      seat.podium = std::move(state);
      return;
    }
    const int turn = std::stoi(heading.substr(heading.find(' ') + 1));
    for (size_t other = 0; other < seats_.size(); ++other) {
      const auto theirs = seats_[other].handOvers.find(turn);
      if (int(other) == number || theirs == seats_[other].handOvers.end()) continue;
      Compare(theirs->second, state, fmt::format("At turn {}, seats {} and {}", turn, other, number));
    }
    seat.handOvers[turn] = std::move(state);
  }

  // Whoever leaves is replaced at any moment, so one peer may hear of it in the frame of the hand-over.
  void Compare(MatchState expected, MatchState actual, const std::string& when) const {
    const auto aboutComputers = [](const std::string& fact) { return fact.find("computer") != fact.npos; };
    if (hasFaults_) {
      std::erase_if(expected, aboutComputers);
      std::erase_if(actual, aboutComputers);
    }
    RequireSame(expected, actual, when);
  }

  bool IsDue(const Fault& fault) const {
    const Seat& seat = seats_[size_t(fault.seat)];
    if (seat.isOut || seat.resumeAt || seat.stage < 0) return false;
    if (seat.stage < fault.stage || (seat.stage == fault.stage && seat.turn < fault.turn)) return false;
    if (seat.stage > kPlaying) return false;
    // The role is looked for over a few turns, then taken as it comes.
    const bool late = seat.turn > fault.turn + 2 * (plan_.room.humans + plan_.room.computers);
    if (late) return true;
    if (fault.master && !seat.isMaster) return false;
    switch (fault.stage == kPlaying ? fault.moment : Fault::Moment::Any) {
      case Fault::Moment::ToMove:
        return seat.isMover && !seat.isVisiting;
      case Fault::Moment::InVisit:
        return seat.isVisiting;
      default:
        return true;
    }
  }

  void ApplyDueFaults() {
    std::vector<std::function<void()>> due;
    for (auto& [at, action] : timers_) {
      if (at <= Now() && action) due.push_back(std::exchange(action, nullptr));
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer.second; });
    for (const auto& action : due) action();
    for (auto fault = plan_.faults.begin(); fault != plan_.faults.end(); ++fault) {
      // The master's role moves, and the fault goes with it.
      const auto master = std::ranges::find_if(seats_, [](const Seat& s) { return s.isMaster && !s.isOut; });
      if (fault->master && master != seats_.end()) fault->seat = int(master - seats_.begin());
      if (!IsDue(*fault)) continue;
      const Fault due = *fault;
      plan_.faults.erase(fault);
      // Someone must stay to the end.
      const auto staying = std::ranges::count_if(seats_, [](const Seat& s) { return !s.isOut; });
      if (due.Ends() && staying <= 1) return Tally("spared: the last game in the match");
      hasFaults_ = true;
      faultAt_ = Now();
      return Apply(due);
    }
  }

  void Apply(const Fault& fault) {
    Seat& seat = seats_[size_t(fault.seat)];
    const std::string role = seat.isMaster ? "master" : "guest";
    const std::string doing = seat.isVisiting ? " in his visit" : seat.isMover ? " to move" : "";
    constexpr const char* kKinds[]{"killed", "stopped", "stopped", "server restarted"};
    history_ += fmt::format("[{:.0f} s: seat {} {} for {} s]", Now(), fault.seat, kKinds[int(fault.kind)],
                            fault.seconds);
    // One taken again before he had caught up from the last stop never came back, so nobody is told he did.
    if (seat.resumedAt > 0 && !HasCaughtUp(seat)) {
      std::erase_if(expectations_, [&](const Expectation& e) {
        return e.panel == "SomeoneIsBack_Panel" && e.names == seat.traveller;
      });
    }
    switch (fault.kind) {
      case Fault::Kind::Kill:
        Tally(fmt::format("killed: {}{}, stage {}", role, doing, seat.stage));
        // Even in the waiting room his place is held for a minute, and the room counts as full with it.
        seat.process->Kill();
        seat.isOut = true;
        ExpectOthers(fault.seat, "SomeoneLeft_Panel", kLeaveIsToldWithin, "a killed game's place goes",
                     seat.traveller);
        return;
      case Fault::Kind::StopShort:
      case Fault::Kind::StopLong: {
        const bool isLong = fault.kind == Fault::Kind::StopLong;
        Tally(fmt::format("stopped {}: {}{}", isLong ? "past the minute" : "under the minute", role, doing));
        seat.process->Signal(SIGSTOP);
        seat.handOvers.clear();
        // What it was to see of others, it cannot see while it is stopped.
        std::erase_if(expectations_, [&](const Expectation& e) {
          return e.seat == fault.seat && e.panel.starts_with("Someone");
        });
        seat.resumeAt = Now() + fault.seconds;
        const int clock = seat.isVisiting ? seat.clock : -1;
        const int turn = seat.turn;
        // The service finds a silent line dead only after a while, and a game back before then was never
        // away.
        if (fault.seconds >= kSurelyFoundDead)
          ExpectOthers(fault.seat, std::string(kAway), fault.seconds, "one who is stopped is away",
                       seat.traveller);
        const bool wasAway = fault.seconds >= kSurelyFoundDead;
        Later(fault.seconds, [this, number = fault.seat, isLong, wasAway, clock, turn, stoppedAt = Now()] {
          Resume(number, isLong, wasAway, clock, turn, stoppedAt);
        });
        return;
      }
      case Fault::Kind::RestartServer:
        Tally("server killed and restarted");
        server_.Kill();
        serverEnded_ = true;
        for (size_t other = 0; other < seats_.size(); ++other) {
          const Seat& them = seats_[other];
          if (them.isOut) continue;
          // One whose line was already down cannot tell a restart from a match gone on without him.
          const bool wasAway = them.resumeAt || Now() < them.trustedFrom;
          Expect(int(other), wasAway ? "NoRoom_Panel" : fmt::format("NoRoom_Panel {}", kServerStopped),
                 fault.seconds + kPanelWithin + (wasAway ? 90 : 0), "the server's restart ended the match");
        }
        Later(fault.seconds, [this] { server_.Restart(); });
        return;
    }
  }

  void Resume(int number, bool isLong, bool wasAway, int clock, int turn, double stoppedAt) {
    Seat& seat = seats_[size_t(number)];
    seat.process->Signal(SIGCONT);
    seat.resumeAt.reset();
    const double resumed = Now();
    seat.resumedAt = resumed;
    seat.heardAt = resumed;
    seat.heardSchedule = ReadSchedule(seat.process->Pid());
    seat.trustedFrom = Now() + kTrustedAfterReturn;
    const size_t from = seat.events.size();
    seat.resumedFrom = from;
    // Whatever it saw before the stop, it takes no move until the room has answered it.
    checks_.push_back([this, number, from] { RequireCatchingUpBeforeMoving(number, from); });
    // Those who saw him away are told that he is back, once he has caught up.
    if (wasAway && !isLong)
      ExpectOthers(number, "SomeoneIsBack_Panel", kPanelWithin, "one who was away is back", seat.traveller);
    if (isLong) {
      // The place is kept a minute from when the service finds the line dead, which takes a while of its
      // own: the game either comes back in time or is told that the journey went on without it.
      seat.isReturning = true;
      Later(kPanelWithin, [this, number, from, stoppedAt] { JudgeReturn(number, from, stoppedAt); });
    } else if (clock >= 0) {
      // The clock waited for him while the others were told so.
      Later(kTrustedAfterReturn, [this, number, clock, turn, resumed] {
        const Seat& back = seats_[size_t(number)];
        int highest = -1;
        for (const auto& [at, left] : back.clocks) {
          if (at >= resumed && at <= resumed + kTrustedAfterReturn) highest = std::max(highest, left);
        }
        if (highest >= 0 && back.turn == turn && highest < clock - 2) {
          throw PlayFailure(
              fmt::format("Seat {} stopped with {} s left came back with {}", number, clock, highest));
        }
      });
    }
  }

  static bool HasCaughtUp(const Seat& seat) {
    const std::string closed = fmt::format("closed {}", kReconnecting);
    return std::find(seat.events.begin() + std::ptrdiff_t(seat.resumedFrom), seat.events.end(), closed) !=
           seat.events.end();
  }

  // Still up from before, as the away notice is while another player is away too.
  static bool IsShowing(const Seat& seat, const std::string& panel) {
    const std::string name = panel.substr(0, panel.find(' '));
    for (auto event = seat.events.rbegin(); event != seat.events.rend(); ++event) {
      if (*event == "closed " + name) return false;
      if (event->starts_with("panel " + name)) return event->starts_with("panel " + panel);
    }
    return false;
  }

  static std::string LogTail(const Seat& seat) {
    std::string tail;
    for (const std::string& line : seat.logTail) tail += "\n    " + line;
    return tail;
  }

  void RequireCatchingUpBeforeMoving(int number, size_t from) const {
    const Seat& seat = seats_[size_t(number)];
    bool caughtUp = false;
    bool placeLost = false;
    for (size_t i = from; i < seat.events.size(); ++i) {
      const std::string& event = seat.events[i];
      caughtUp |= event == fmt::format("closed {}", kReconnecting);
      placeLost |= event.starts_with(fmt::format("panel NoRoom_Panel {}", kPlaceLost));
      if (event.starts_with("moved ") && (!caughtUp || placeLost)) {
        throw PlayFailure(fmt::format(
            "Seat {} {} in turn {} after a stop, {}; {}{}", number, event.substr(0, 5), event.substr(6),
            placeLost ? "with its place lost" : "before it caught up", Where(), LogTail(seat)));
      }
    }
  }

  void JudgeReturn(int number, size_t from, double stoppedAt) {
    Seat& seat = seats_[size_t(number)];
    seat.isReturning = false;
    if (serverEnded_ || seat.podium) return;
    const auto saw = [&](const std::string& start) {
      return std::any_of(seat.events.begin() + std::ptrdiff_t(from), seat.events.end(),
                         [&](const std::string& event) { return event.starts_with(start); });
    };
    if (saw(fmt::format("panel NoRoom_Panel {}", kPlaceLost))) {
      Tally("came back past the kept minute");
      for (size_t other = 0; other < seats_.size(); ++other) {
        const Seat& them = seats_[other];
        if (int(other) != number && !them.isOut && !them.podium)
          expectations_.push_back({int(other), "SomeoneLeft_Panel", stoppedAt, Now() + kPanelWithin,
                                   "a place given up goes to a computer player", seat.traveller});
      }
    } else if (saw(fmt::format("closed {}", kReconnecting)) && !seat.isOut) {
      Tally("came back within the kept minute");
      for (size_t other = 0; other < seats_.size(); ++other) {
        const Seat& them = seats_[other];
        if (int(other) != number && !them.isOut && !them.podium && !them.resumeAt)
          expectations_.push_back({int(other), "SomeoneIsBack_Panel", stoppedAt, Now() + kPanelWithin,
                                   "one who was away is back", seat.traveller});
      }
    } else {
      throw PlayFailure(
          fmt::format("Seat {} was neither back in the match nor told where it stood {} s after a long "
                      "stop; {}{}",
                      number, kPanelWithin, Where(), LogTail(seat)));
    }
  }

  void Later(double seconds, std::function<void()> action) {
    timers_.emplace_back(Now() + seconds, std::move(action));
  }

  void Expect(int seat, std::string panel, double within, std::string why, std::string names = {}) {
    expectations_.push_back(
        {seat, std::move(panel), Now(), Now() + within, std::move(why), std::move(names)});
  }

  // Those who are away themselves, or still catching up, hear of it later or as part of what they missed.
  void ExpectOthers(int seat, const std::string& panel, double within, const std::string& why,
                    const std::string& names) {
    if (seats_[size_t(seat)].stage < kPlaying) return;
    for (size_t other = 0; other < seats_.size(); ++other) {
      const Seat& them = seats_[other];
      const bool isAway = them.resumeAt || Now() < them.trustedFrom;
      if (int(other) != seat && !them.isOut && !them.podium && !serverEnded_ && !isAway)
        Expect(int(other), panel, within, why, names);
    }
  }

  void CheckExpectations() {
    for (const auto& check : checks_) check();
    std::erase_if(expectations_, [this](const Expectation& e) {
      const Seat& seat = seats_[size_t(e.seat)];
      const auto names = [&](const std::string& text) { return text.find(e.names) != std::string::npos; };
      const bool shown = std::ranges::any_of(seat.panels, [&](const auto& panel) {
        return panel.first >= e.from - 1 && panel.second.starts_with(e.panel) && names(panel.second);
      });
      const auto now = seat.texts.find(e.panel.substr(0, e.panel.find(' ')));
      if (shown || (IsShowing(seat, e.panel) && now != seat.texts.end() && names(now->second))) return true;
      // One who has gone on to the podium, or out, has nothing more to show.
      if (seat.podium || (seat.isOut && !e.panel.starts_with("NoRoom_Panel")) ||
          (serverEnded_ && !e.panel.starts_with("NoRoom_Panel")))
        return true;
      if (Now() > e.by)
        throw PlayFailure(fmt::format("Seat {} never showed {}{} ({}); {}{}", e.seat, e.panel,
                                      e.names.empty() ? "" : " naming " + e.names, e.why, Where(),
                                      LogTail(seat)));
      return false;
    });
  }

  uint64_t seed_;
  Plan plan_;
  TemporaryFolder folders_;
  LocalServer server_;
  std::vector<Seat> seats_;
  Clock::time_point began_ = Clock::now();
  int launches_ = 0;
  bool hasFaults_ = false;
  double faultAt_ = 0;   // when the last fault was made
  std::string history_;  // of the faults made, for a failure's message
  std::string starvation_;
  bool serverEnded_ = false;
  std::vector<std::pair<double, std::function<void()>>> timers_;
  std::vector<Expectation> expectations_;
  std::vector<std::function<void()>> checks_;
};

}  // namespace

// A match that fails after a busy machine starved one of its games is played again, and said so: a starved
// game takes its long frame for a stop of its own, which the match did not plan for. One starved on every
// try is not judged, and said so; it never counts as the game's fault. A hung game fails all the same.
void SoakOnlineProcesses(uint64_t seed) {
  for (int attempt = 1;; ++attempt) {
    ProcessMatch match(seed);
    try {
      return match.Play();
    } catch (const HungGame&) {
      throw;
    } catch (const std::exception& failure) {
      if (match.Starvation().empty()) throw;
      const std::string why = failure.what();
      const std::string said = fmt::format("seed {}: a busy machine starved it {}, after which: {}", seed,
                                           match.Starvation(), why.substr(0, 240));
      if (attempt == kTries) {
        Tally("not judged: starved on every try");
        fmt::print("{}; not judged after {} tries\n", said, kTries);
        return;
      }
      Tally("played again: starved by a busy machine");
      fmt::print("{}; played again\n", said);
    }
  }
}
