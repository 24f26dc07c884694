/*
 * Plays one online match with a robot for each human, all joined by a simulated network, and
 * checks that they see the same game. OnlineMatch::Play gives each peer a Device, which finds the
 * room, plays, and acts out the faults planned for it. After each step of its game a Device
 * compares the state at a new turn with what the others recorded, then cuts or mends its
 * connection. The records, the faults still to come and the sign that the match has begun are
 * shared by all Devices.
 */
#include "Check/Online/OnlineMatch.h"

#include "Check/Robot/MenuPath.h"
#include "Check/Robot/Referee.h"
#include "Check/Robot/Robot.h"
#include "Check/Soak/SoakModes.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

namespace {

using Stage = GameManager::Stage;
using Kind = Fault::Kind;

constexpr double kPatienceWithFaults = 400;  // the clock stops for one who is away, then runs out for another
constexpr double kLongerThanAPlaceIsKept = 90;
constexpr float kUntilACutIsNoticed = 12;
constexpr float kUntilTheListComes = 5;

// What every peer must agree on besides the match's state: whatever decides later movers.
MatchState DescribeOnlineMatch() {
  MatchState state = DescribeMatch();
  state.push_back(fmt::format("gathered: {}", PlayerManager::pmscript->allPlayersRelais));
  for (const auto& p : PlayerManager::pmscript->players) {
    state.push_back(fmt::format("next in the list: {}, order {}, last arrived {}, colour {}", p->id, p->ordre,
                                p->isLastArrived, p->couleur.r));
  }
  return state;
}

// Pairs compare by stage first and by turn number second, which is how a fault's moment is judged.
std::pair<Stage, int> MomentReached() {
  return {GameManager::gm->OnlineStage(), PlayerManager::pmscript->turn.Number()};
}

bool IsMover() {
  const TurnRecord& turn = PlayerManager::pmscript->turn;
  return turn.IsOpen() && turn.Mover()->IsLocalHuman();
}

bool IsReconnecting() {
  return GameManager::gm && GameManager::gm->reconnectingToServerPanel->IsActive();
}

}  // namespace

class OnlineMatch::Device {
 public:
  // The robots of one match get different seeds: match seed 3 gives peer 2 the seed 26.
  Device(OnlineMatch& match, int number, Sandbox& game)
      : match_(match), number_(number), game_(game), referee_(game), robot_(game, match.seed_ * 8 + number) {
    if (!match.isFaultless_) referee_.patience = kPatienceWithFaults;
    // Wraps the stepper that the game came with, so the checks also run while the robot waits for
    // something.
    game.stepper = [this, step = std::move(game.stepper)] {
      step();
      CompareHandOver();
      WatchLine();
    };
  }

  void Play() {
    if (robot_.Chance(0.5)) Prefs::SetString("AccountName", fmt::format("Walker {}", number_));
    OpenMenu(game_);
    // Until the match has begun, a peer who falls out of a room may enter one again. Afterwards he
    // may not, and needs an excuse for missing the podium.
    while (!Own().podium && !match_.hasBegun_) {
      if (EnterRoom()) PlayInRoom();
    }
    if (!Own().podium && !hasExcuse_) throw PlayFailure("Dropped out of the match for no reason");
    // Must be set before the wait below, in which each peer waits for the others to be out as
    // well.
    Own().isOut = true;
    for (const std::string& line : game_.log) {
      // Cut before the player, so that the same kind of drop is counted together whoever it hit.
      if (match_.isFaultless_ && line.starts_with("Dropped "))
        Tally(line.substr(0, line.find(" from player")));
    }
    while (!std::ranges::all_of(match_.records_, &Record::isOut)) Idle(1);
  }

 private:
  Record& Own() { return match_.records_[number_]; }
  bool IsCut() const { return mendAt_.has_value(); }

  void Idle(float seconds) {
    referee_.Excuse();
    game_.Run(seconds);
  }

  // Only the first peer ever opens a room, so that they all meet in one.
  bool EnterRoom() {
    GameManagerMenuScript& menu = *GameManagerMenuScript::gm;
    game_.Run(float(robot_.Between(1, 20)) / 10);
    // Closing a card left open uses up this try, and a peer whose line is cut waits for it to be
    // mended.
    if (robot_.hand.TryClick(TryFindObject("Card/Close_Button")) || IsCut()) return false;
    if (!menu.matchmakingOnlinePanel->IsActive() && !OpenLobby(robot_.hand)) return false;
    // The lobby's panel opens before its list has come, and an empty list would have him open a second room.
    const RoomClient& client = Service<RoomClient>();
    // Losing the connection ends the wait too, and then the check below gives up this try.
    game_.RunUntil([&] { return client.InLobby() || !client.IsConnected(); }, kUntilTheListComes);
    if (!client.InLobby()) return false;
    if (client.RoomList().empty()) return number_ == 0 && OpenRoom(robot_.hand, match_.plan_);
    if (menu.HowManyRoomsRunning() == 0) return false;
    return robot_.Chance(0.5) ? JoinFirstListedRoom(robot_.hand) : JoinAnyRoom(robot_.hand);
  }

  void PlayInRoom() {
    while (GameManager::gm && !Own().podium) {
      // Each pass does one thing, in this order: compare the podium, leave by a panel, act out a
      // fault, or play on.
      if (Robot::IsOnPodium() && !IsCut() && !IsReconnecting()) {
        ComparePodium();
      } else if (!LeaveByPanel() && !Misbehave()) {
        HostRoom(robot_.hand, match_.plan_);
        robot_.Act();
      }
    }
    // What was recorded in a room that he has left must not be compared with turns of the next
    // one.
    if (!Own().podium) Own().handOvers.clear();
  }

  bool LeaveByPanel() {
    const UIManager& ui = *UIManager::uim;
    for (const auto& panel : {ui.kick_Panel, ui.masterClientQuit_Panel, GameManager::gm->noRoomPanel}) {
      if (!robot_.hand.TryClick(panel->Find("Panel/Button_Menu"))) continue;
      Tally("left by " + panel->Name());
      // One whose scene was rebuilt has nobody to ask when the last of the others has gone meanwhile.
      hasExcuse_ |= !match_.hasBegun_ || game_.Logged("Nobody is left to ask");
      AwaitMenu();
      return true;
    }
    return false;
  }

  void AwaitMenu() {
    Own().handOvers.clear();
    robot_.hand.Await("the menu", [] { return !GameManager::gm; });
  }

  // The fault of one of these kinds whose moment has come, which is then spent.
  std::optional<Fault> TakeDueFault(std::initializer_list<Kind> kinds) {
    // A fault that comes due at such a time is not lost but stays in the list until the peer can
    // act it out.
    if (!GameManager::gm || !Service<RoomClient>().InRoom() || IsCut() || Own().podium) return std::nullopt;
    for (auto fault = match_.faults_.begin(); fault != match_.faults_.end(); ++fault) {
      if (fault->peer != number_ || std::ranges::count(kinds, fault->kind) == 0) continue;
      // A fault set for turn 3 is still taken at turn 4 if its moment was missed, but not before
      // its delay has run down.
      if (MomentReached() < std::pair(fault->stage, fault->turn) || fault->delay > 0) continue;
      // Copied first, as erasing makes the iterator invalid.
      const Fault due = *fault;
      match_.faults_.erase(fault);
      return due;
    }
    return std::nullopt;
  }

  void CountDownFaults() {
    if (!GameManager::gm) return;
    for (Fault& fault : match_.faults_) {
      // The delay starts to run only at the fault's moment, so a delay of 2 comes due two seconds
      // of play after it.
      if (fault.peer == number_ && MomentReached() >= std::pair(fault.stage, fault.turn))
        fault.delay -= Sandbox::kFrame;
    }
  }

  void Note(std::string_view what) const {
    // Indexed by the stage's number, so the names must keep the order of Stage. A whole line reads
    // like "left: master in his visit, playing".
    constexpr const char* kStages[]{"waiting", "choosing", "seated", "playing", "scored"};
    const TurnRecord& turn = PlayerManager::pmscript->turn;
    Tally(fmt::format("{}: {}{}, {}", what, GameManager::gm->IsMasterClient() ? "master" : "guest",
                      !IsMover()          ? ""
                      : turn.IsChoosing() ? " to move"
                                          : " in his visit",
                      kStages[int(GameManager::gm->OnlineStage())]));
  }

  bool Misbehave() {
    const TurnRecord& turn = PlayerManager::pmscript->turn;
    if (TakeDueFault({Kind::Leave})) {
      Note("left");
      hasExcuse_ = true;
      GameManager::gm->OnlineStage() == Stage::Waiting ? GameManager::gm->QuitWaitingRoom()
                                                       : GameManager::gm->QuitLiveGame();
      // When quitting brings up this panel instead of the menu, LeaveByPanel presses its button on
      // a later pass.
      if (!UIManager::uim->masterClientQuit_Panel->IsActive()) AwaitMenu();
      return true;
    }
    // TakeDueFault comes last because it spends the fault. Asked first, it would use one up while
    // somebody else is to move.
    if (IsMover() && turn.IsChoosing() && TakeDueFault({Kind::Idle})) {
      Note("timed out");
      hasExcuse_ = true;
      referee_.AllowTimeOut();
      return SitOutTurn();
    }
    if (IsMover() && turn.IsVisiting() && TakeDueFault({Kind::IdleInVisit})) {
      Tally("timed out at " + NameOf(turn.Mover()->stationActuelle->type));
      referee_.AllowTimeOut();
      return SitOutTurn();
    }
    return false;
  }

  bool SitOutTurn() {
    const Ref<PlayerManager> table = PlayerManager::pmscript;
    const int turn = table->turn.Number();
    // Steps without touching a control until the turn has passed or ended, he is kicked, or the
    // room is gone.
    while (table && table->turn.IsCurrent(turn) && !GameManager::gm->isKicked &&
           !GameManager::gm->HasTurnEnded() && !GameManager::gm->noRoomPanel->IsActive()) {
      game_.Step();
    }
    return true;
  }

  // What a cut peer has seen may never have been true for the room.
  void WatchLine() {
    MemoryNetwork& network = match_.party.network;
    // Distrust lasts through the cut, the reconnecting and the time it takes to notice a cut.
    if (IsCut() || IsReconnecting() || network.Now() < trustedFrom_) referee_.Distrust();
    CountDownFaults();
    if (IsCut() && network.Now() >= *mendAt_) {
      network.Mend(number_);
      mendAt_.reset();
    }
    // Cuts are taken here and not in Misbehave, so that one can fall in any frame, even in the
    // middle of a robot's action.
    const auto fault = TakeDueFault({Kind::Cut, Kind::CutForGood});
    if (!fault) return;
    const bool forGood = fault->kind == Kind::CutForGood;
    Note(forGood ? "cut for good" : "cut");
    hasExcuse_ |= forGood;
    network.Cut(number_);
    mendAt_ = network.Now() + (forGood ? kLongerThanAPlaceIsKept : std::max(fault->seconds, 0.0));
    // Counted from the start of the cut: after one of 2 s, the peer stays untrusted for 10 s more
    // once it is mended.
    trustedFrom_ = network.Now() + kUntilACutIsNoticed;
    // The others compare themselves with these records, which may hold what the room never agreed
    // on.
    Own().handOvers.clear();
  }

  bool IsInStep() const {
    return GameManager::gm && Service<RoomClient>().InRoom() && !IsCut() && !IsReconnecting() &&
           match_.party.network.Now() >= trustedFrom_ && !GameManager::gm->loadingPanel->IsActive();
  }

  void CompareHandOver() {
    const int turn = PlayerManager::pmscript ? PlayerManager::pmscript->turn.Number() : 0;
    // The exchange comes first, so a new turn is looked at once only. One that arrives while the
    // peer is out of step is not compared later.
    if (std::exchange(turn_, turn) == turn || turn == 0 || !IsInStep()) return;
    // From the second turn on, nobody who drops out enters a room again.
    match_.hasBegun_ |= turn > 1;
    // Once the mover has chosen, the state is no longer that of the hand-over.
    if (!PlayerManager::pmscript->turn.IsChoosing()) return;
    MatchState state = DescribeOnlineMatch();
    // A leaver is replaced at any moment, so one peer may hear of it in the frame of the hand-over.
    if (!match_.isFaultless_)
      std::erase_if(state, [](const auto& line) { return line.find("computer") != line.npos; });
    // The first peer to reach a turn finds nothing to compare with and just leaves his record.
    // Each later one is held against those already there.
    for (const Record& other : match_.records_) {
      const auto theirs = other.handOvers.find(turn);
      if (&other == &Own() || theirs == other.handOvers.end()) continue;
      RequireSame(theirs->second, state, fmt::format("At turn {}", turn));
    }
    Own().handOvers[turn] = std::move(state);
  }

  void ComparePodium() {
    // Lets one frame pass, after which PlayInRoom comes back here if he is still on the podium.
    if (!IsInStep()) return game_.Step();
    Referee::Audit();
    // Setting this ends the loops of PlayInRoom and Play, and stops further faults for this peer.
    Own().podium = DescribeOnlineMatch();
    for (const Record& other : match_.records_) {
      if (other.podium) RequireSame(*other.podium, *Own().podium, "On the podium");
    }
  }

  OnlineMatch& match_;
  int number_;
  Sandbox& game_;
  Referee referee_;
  Robot robot_;
  int turn_ = 0;
  // Once true it stays so: this peer may miss the podium without failing the match.
  bool hasExcuse_ = false;
  // In the network's time. It holds a value exactly while the line is cut.
  std::optional<double> mendAt_;
  double trustedFrom_ = 0;
};

// Whether there are faults is remembered from the start, since the list shrinks as they are spent.
OnlineMatch::OnlineMatch(uint64_t seed, const RoomPlan& plan, std::vector<Fault> faults)
    : party(seed),
      seed_(seed),
      plan_(plan),
      faults_(std::move(faults)),
      isFaultless_(faults_.empty()),
      records_(size_t(plan.humans)) {}

void OnlineMatch::Play() {
  for (int number = 0; number < plan_.humans; ++number) {
    party.Add([this, number](Sandbox& game) { Device(*this, number, game).Play(); });
  }
  party.Play();
  const auto finishers =
      std::ranges::count_if(records_, [](const Record& r) { return r.podium.has_value(); });
  // With faults in play some may miss the podium, and their number is only tallied.
  if (isFaultless_ && finishers < plan_.humans) throw PlayFailure("Not everyone reached the podium");
  Tally(fmt::format("{} of {} reached the podium", finishers, plan_.humans));
}
