#pragma once

#include <map>
#include <optional>

#include "Check/Online/LobbyPath.h"
#include "Check/Online/Party.h"
#include "Check/Robot/MatchState.h"
#include "Scripts/_Game/GameManager.h"

// Something that goes wrong for one peer, `delay` seconds after he has reached a stage and a turn.
struct Fault {
  enum class Kind { Leave, Idle, IdleInVisit, Cut, CutForGood };

  int peer = 0;
  Kind kind = Kind::Leave;
  GameManager::Stage stage = GameManager::Stage::Playing;
  int turn = 0;
  double delay = 0;
  double seconds = 0;  // that a cut lasts
};

// A robot at each of several devices, from the menu to the podium. Play throws when a referee objects, when
// two peers differ at a hand-over or on the podium, or when one who should get there does not.
class OnlineMatch {
 public:
  OnlineMatch(uint64_t seed, const RoomPlan& plan, std::vector<Fault> faults = {});

  void Play();

  Party party;

 private:
  class Device;

  struct Record {
    std::map<int, MatchState> handOvers;  // by turn
    std::optional<MatchState> podium;
    bool isOut = false;
  };

  uint64_t seed_;
  RoomPlan plan_;
  std::vector<Fault> faults_;
  bool isFaultless_;
  bool hasBegun_ = false;
  std::vector<Record> records_;
};
