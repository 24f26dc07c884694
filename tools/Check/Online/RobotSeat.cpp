#include "Check/Online/RobotSeat.h"

#include <fmt/ranges.h>
#include <unistd.h>

#include <chrono>
#include <sstream>

#include "Check/Online/Schedule.h"
#include "Check/Robot/Drawn.h"
#include "Check/Robot/MatchState.h"
#include "Check/Robot/MenuPath.h"
#include "Check/Robot/Referee.h"
#include "Check/Robot/Robot.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/TimerScript.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

namespace {

constexpr float kUntilTheListComes = 5;
// The others are killed and stopped around it: the clock stops for one who is away, then runs out for
// another.
constexpr double kPatienceWithFaults = 400;
// A frame this long means the process itself was stopped, and what it shows is stale for a while after.
constexpr double kStoppedFrame = 2;
constexpr double kUntilCaughtUp = 15;

double SecondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The words of a panel as a player reads them: nothing of what is not drawn. On one line of the report, as
// a notice has a line for each player it names.
std::string TextOf(const Drawn& drawn, const Ref<SceneObject>& panel) {
  for (const char* path : {"Panel/Text", "Text"}) {
    const Ref<SceneObject> label = panel->TryFind(path);
    const auto words = label ? drawn.TextOf(*label) : std::nullopt;
    if (!words) continue;
    std::string line;
    for (const char letter : *words) line += letter == '\n' ? std::string("\\n") : std::string(1, letter);
    return line;
  }
  return "";
}

class Seat {
 public:
  Seat(Sandbox& game, const RobotSeat& seat)
      : game_(game), seat_(seat), referee_(game), robot_(game, seat.seed * 8 + seat.number) {
    referee_.patience = kPatienceWithFaults;
    game.stepper = [this, step = std::move(game.stepper)] {
      WatchLine();
      step();
      Watch();
    };
  }

  void Play() {
    if (robot_.Chance(0.5)) Prefs::SetString("AccountName", fmt::format("Walker {}", seat_.number));
    OpenMenu(game_);
    while (!isDone_) {
      if (EnterRoom()) PlayInRoom();
    }
    for (;;) {
      referee_.Excuse();
      game_.Step();
    }
  }

 private:
  void Write(const std::string& line) const {
    const std::string whole = line + "\n";
    for (size_t sent = 0; sent < whole.size();) {
      const ssize_t wrote = write(seat_.reportFd, whole.data() + sent, whole.size() - sent);
      if (wrote <= 0) std::_Exit(EXIT_FAILURE);  // nobody is listening any more
      sent += size_t(wrote);
    }
  }

  void WriteState(const std::string& heading) const {
    std::string block = heading;
    for (const std::string& fact : DescribeOnlineMatch()) block += "\n| " + fact;
    Write(block + "\nend");
  }

  static MatchState DescribeOnlineMatch() {
    MatchState state = DescribeMatch();
    state.push_back(fmt::format("gathered: {}", PlayerManager::pmscript->allPlayersRelais));
    for (const auto& p : PlayerManager::pmscript->players) {
      state.push_back(
          fmt::format("next in the list: {}, order {}, last arrived {}", p->id, p->ordre, p->isLastArrived));
    }
    return state;
  }

  bool EnterRoom() {
    GameManagerMenuScript& menu = *GameManagerMenuScript::gm;
    game_.Run(float(robot_.Between(1, 20)) / 10);
    if (robot_.hand.TryClick(TryFindObject("Card/Close_Button"))) return false;
    if (!menu.matchmakingOnlinePanel->IsActive() && !OpenLobby(robot_.hand)) return false;
    const RoomClient& client = Service<RoomClient>();
    game_.RunUntil([&] { return client.InLobby() || !client.IsConnected(); }, kUntilTheListComes);
    if (!client.InLobby()) return false;
    if (client.RoomList().empty()) return seat_.number == 0 && OpenRoom(robot_.hand, seat_.plan);
    if (menu.HowManyRoomsRunning() == 0) return false;
    return robot_.Chance(0.5) ? JoinFirstListedRoom(robot_.hand) : JoinAnyRoom(robot_.hand);
  }

  void PlayInRoom() {
    while (GameManager::gm && !isDone_) {
      if (Robot::IsOnPodium() && IsInStep() && IsTrusted()) {
        Referee::Audit();
        WriteState("podium");
        isDone_ = true;
      } else if (!LeaveByPanel()) {
        HostRoom(robot_.hand, seat_.plan);
        robot_.Act();
      }
    }
  }

  bool LeaveByPanel() {
    const UIManager& ui = *UIManager::uim;
    for (const auto& panel : {ui.kick_Panel, ui.masterClientQuit_Panel, GameManager::gm->noRoomPanel}) {
      if (!robot_.hand.TryClick(panel->Find("Panel/Button_Menu"))) continue;
      robot_.hand.Await("the menu", [] { return !GameManager::gm; });
      Write("menu");
      // Once a match has begun, a way out of it is the end of this seat.
      isDone_ = hasBegun_;
      return true;
    }
    return false;
  }

  static bool IsInStep() {
    return GameManager::gm && Service<RoomClient>().InRoom() &&
           !GameManager::gm->reconnectingToServerPanel->IsActive() &&
           !GameManager::gm->loadingPanel->IsActive();
  }

  bool IsTrusted() const { return SecondsNow() >= trustedFrom_; }

  // What a game cut off from the room has seen may never have been true for the room.
  void WatchLine() {
    const double now = SecondsNow();
    const double frame = now - std::exchange(lastFrame_, now);
    const Schedule schedule = ReadSchedule();
    const Schedule before = std::exchange(schedule_, schedule);
    if (frame >= kStoppedFrame) {
      trustedFrom_ = now + kUntilCaughtUp;
      // The soak tells its own stops, a busy machine and a game at fault apart by these.
      Write(fmt::format("gap {:.2f} {:.2f} {:.2f}", frame, schedule.ran - before.ran,
                        WaitedForACore(before, schedule)));
    }
    const bool isCut = GameManager::gm && (GameManager::gm->reconnectingToServerPanel->IsActive() ||
                                           !Service<RoomClient>().InRoom());
    if (isCut) trustedFrom_ = std::max(trustedFrom_, now + kUntilCaughtUp);
    if (!IsTrusted()) referee_.Distrust();
  }

  // Runs after every frame.
  void Watch() {
    for (; logged_ < game_.log.size(); ++logged_) Write("log " + game_.log[logged_]);
    // A sign of life, so that a game that draws no more frames is found within seconds.
    if (const double now = SecondsNow(); now - lastTick_ >= 1) {
      lastTick_ = now;
      Write("tick");
    }
    if (!GameManager::gm || !PlayerManager::pmscript) return;
    const GameManager& gm = *GameManager::gm;
    const TurnRecord& turn = PlayerManager::pmscript->turn;
    const bool isMover = turn.IsOpen() && turn.Mover()->IsLocalHuman();
    const bool isVisiting = isMover && turn.IsVisiting();
    const std::string moment = fmt::format("moment {} {} {:d} {:d} {:d} {}", int(gm.OnlineStage()),
                                           turn.Number(), gm.IsMasterClient(), isMover, isVisiting,
                                           isVisiting ? NameOf(turn.Mover()->stationActuelle->type) : "-");
    if (std::exchange(moment_, moment) != moment) Write(moment);
    if (isMover && turn.HasMoved() && std::exchange(movedTurn_, turn.Number()) != turn.Number())
      Write(fmt::format("moved {}", turn.Number()));
    hasBegun_ |= turn.Number() > 1;
    WatchClock();
    WatchPanels();
    WatchTravellers();
    if (std::exchange(reportedTurn_, turn.Number()) != turn.Number() && turn.IsChoosing() && IsInStep())
      WriteState(fmt::format("handover {}", turn.Number()));
  }

  void WatchClock() {
    const TimerScript& clock = *TimerScript::tm;
    const int left = clock.startTurnTimer ? clock.minutes * 60 + clock.secondes : -1;
    if (std::exchange(clock_, left) != left && left >= 0) Write(fmt::format("clock {}", left));
  }

  void WatchPanels() {
    const GameManager& gm = *GameManager::gm;
    const UIManager& ui = *UIManager::uim;
    const Ref<SceneObject> panels[]{
        gm.reconnectingToServerPanel, gm.someoneIsDisconnected, gm.someoneLeftNotice,
        gm.someoneIsBackNotice,       gm.noRoomPanel,           ui.kick_Panel,
        ui.masterClientQuit_Panel};
    if (std::ranges::none_of(panels, [](const auto& p) { return p->IsActive(); }) &&
        std::ranges::none_of(shown_, std::identity{}))
      return;
    const Drawn drawn;
    for (size_t i = 0; i < std::size(panels); ++i) {
      const bool shown = panels[i]->IsActive();
      const std::string words = shown ? TextOf(drawn, panels[i]) : "";
      if (std::exchange(shown_[i], shown) != shown) {
        Write(shown ? fmt::format("panel {} {}", panels[i]->Name(), words)
                    : fmt::format("closed {}", panels[i]->Name()));
      } else if (shown && words != texts_[i]) {
        Write(fmt::format("text {} {}", panels[i]->Name(), words));
      }
      texts_[i] = words;
    }
  }

  // Its own traveller, and the row of those who are ready, as drawn, in the order of their places.
  void WatchTravellers() {
    for (const auto& player : PlayerManager::pmscript->players) {
      if (player->IsLocalHuman() && player->personnage && traveller_.empty()) {
        traveller_ = player->personnage->ShownName();
        Write("me " + traveller_);
      }
    }
    const Ref<SceneObject> row = UIManager::uim->sceneChoixPersonnage
                                     ? UIManager::uim->sceneChoixPersonnage->TryFind("WaitingChoix")
                                     : nullptr;
    if (!readyRow_.empty() || !row || !row->IsActive()) return;
    const Drawn drawn;
    std::vector<std::string> labels;
    for (int slot = 1; slot <= PlayerManager::kMaxTravellers; ++slot) {
      const auto label =
          row->TryFind(fmt::format("Personnage_Meshs/Personnage_Mesh{}/shadow/Canvas/PlayerName_Text", slot));
      const auto words = label ? drawn.TextOf(*label) : std::nullopt;
      if (words && !words->empty()) labels.push_back(*words);
    }
    // Read once every place is taken by a traveller's name: another human stands under his number until his
    // traveller's name comes. The master goes on to the board at once, and the row may stand only a moment.
    const auto isNumber = [](const std::string& label) { return std::ranges::all_of(label, ::isdigit); };
    if (std::ssize(labels) != PlayerManager::pmscript->howManyPlayers ||
        std::ranges::any_of(labels, isNumber))
      return;
    readyRow_ = fmt::format("{}", fmt::join(labels, ","));
    Write("ready " + readyRow_);
  }

  Sandbox& game_;
  RobotSeat seat_;
  Referee referee_;
  Robot robot_;
  double lastFrame_ = SecondsNow();
  double lastTick_ = 0;
  Schedule schedule_ = ReadSchedule();
  double trustedFrom_ = 0;
  bool isDone_ = false;
  bool hasBegun_ = false;
  std::string moment_;
  int movedTurn_ = 0;
  int reportedTurn_ = 0;
  int clock_ = -1;
  size_t logged_ = 0;
  std::array<bool, 7> shown_{};
  std::array<std::string, 7> texts_;
  std::string traveller_;
  std::string readyRow_;
};

}  // namespace

RobotSeat ParseRobotSeat(const std::string& text) {
  RobotSeat seat;
  std::istringstream in(text);
  char comma = 0;
  int friends = 0;
  int reversed = 0;
  in >> seat.number >> comma >> seat.seed >> comma >> seat.plan.humans >> comma >> seat.plan.computers >>
      comma >> friends >> comma >> reversed >> comma >> seat.reportFd;
  if (!in) throw std::runtime_error("a robot seat is number,seed,humans,computers,friends,reversed,fd");
  seat.plan.forFriends = friends != 0;
  seat.plan.reversed = reversed != 0;
  return seat;
}

std::string FormatRobotSeat(const RobotSeat& seat) {
  return fmt::format("{},{},{},{},{:d},{:d},{}", seat.number, seat.seed, seat.plan.humans,
                     seat.plan.computers, seat.plan.forFriends, seat.plan.reversed, seat.reportFd);
}

void PlayRobotSeat(Sandbox& game, const RobotSeat& seat) {
  Seat(game, seat).Play();
}
