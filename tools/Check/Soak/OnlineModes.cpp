/*
 * Draws a room, and for the second mode a list of faults, from the seed and hands them to an
 * online match played with the same seed. The draws share one generator, so adding or reordering
 * them changes what a seed plays.
 */
#include "Check/Online/OnlineMatch.h"
#include "Check/Soak/SoakModes.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

class Planner {
 public:
  explicit Planner(uint64_t seed) : chance_(seed) {}

  RoomPlan AnyRoom() {
    const int humans = Between(2, PlayerManager::kMaxTravellers);
    return {.humans = humans,
            .computers = Between(std::max(PlayerManager::kMinTravellers - humans, 0),
                                 PlayerManager::kMaxTravellers - humans),
            .forFriends = Between(0, 1) == 1,
            .reversed = Between(0, 1) == 1};
  }

  // One peer only ever has faults that he comes back from, so that somebody finishes the match.
  std::vector<Fault> AnyFaults(const RoomPlan& room) {
    const int stayer = Between(0, room.humans - 1);
    std::vector<Fault> faults(size_t(Between(2, 8)));
    for (Fault& fault : faults) {
      using enum Fault::Kind;
      constexpr Fault::Kind kKinds[]{Cut,         Cut,   Cut,   Cut,  IdleInVisit,
                                     IdleInVisit, Leave, Leave, Idle, CutForGood};
      fault.peer = Between(0, room.humans - 1);
      // The order of kKinds matters: indices 0 to 5 hold the kinds that the stayer may have, and 6
      // to 9 those kept for the other peers.
      fault.kind = kKinds[Between(0, fault.peer == stayer ? 5 : 9)];
      fault.seconds = Between(0, 40);
      ChooseMoment(fault, room.humans + room.computers);
    }
    return faults;
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(chance_); }

  void ChooseMoment(Fault& fault, int travellers) {
    constexpr int kTurnsEach = 17;
    // Draws past Playing are folded into it, which gives play a larger share of the faults.
    fault.stage = GameManager::Stage(std::min(Between(0, 11), int(GameManager::Stage::Playing)));
    fault.turn = fault.stage == GameManager::Stage::Playing ? Between(1, kTurnsEach * travellers) : 0;
    // Needs the turn chosen above: the delay goes up to 240 / 30 = 8 during play and 90 / 30 = 3
    // before it.
    fault.delay =
        fault.stage == GameManager::Stage::Seated ? 0 : Between(0, fault.turn > 0 ? 240 : 90) / 30.0;
  }

  std::mt19937_64 chance_;
};

}  // namespace

void SoakOnline(uint64_t seed) {
  OnlineMatch(seed, Planner(seed).AnyRoom()).Play();
}

void SoakOnlineFaults(uint64_t seed) {
  Planner planner(seed);
  const RoomPlan room = planner.AnyRoom();
  OnlineMatch(seed, room, planner.AnyFaults(room)).Play();
}
