#pragma once

#include <map>
#include <string>
#include <vector>

#include "Check/Robot/Sightings.h"

// Every traveller's coins recounted by the rules from what the referee sees happen: the traveller he starts
// with, the stations he reaches, the cards that enter or leave his collection and their printed prices, his
// offerings and the powers he uses. None of the game's own coin bookkeeping is read.
class Purses {
 public:
  void Observe(const Sightings& seen);
  // Throws a PlayFailure naming the first traveller whose purse is not what the rules make it.
  void Audit();

  // Online, this device has missed what the room did: until it is back, it takes the purses as they stand.
  void Distrust() { isDistrusted_ = true; }
  // The next match is this one resumed from its saved game, so the purses go on from where they were.
  void CarryOver() { carriesOver_ = true; }
  // The match was under way before the referee came: its purses are taken as they stand.
  void JoinUnderWay() { joinsUnderWay_ = true; }

 private:
  struct Account {
    int coins = 0;
    std::vector<std::string> story;  // since the last hand-over
    std::vector<int> basket;         // prices of the souvenirs bought at this shop visit
    bool isTreated = false;          // a Hospitality amulet pays his next meal
    bool rollsTheDie = false;        // in this frame, a Fortune amulet or the Ansefor power
    int trustedFrom = 0;             // the turn from which it is judged
    std::string problem;
  };

  void Open(Account& account, const PlayerClass& player);
  void Follow(Account& account, const Sighting& sighting, const Sightings& seen);
  void Arrive(Account& account, const PlayerClass& player);
  void Lose(Account& account, const CardClass& card);
  void Gain(Account& account, const PlayerClass& player, const Cards& gained, const Sightings& seen);
  void Eat(Account& account, const PlayerClass& player, const CardClass& meal, const Sightings& seen);
  void Shop(Account& account, const PlayerClass& player, const Cards& souvenirs);
  void Roll(Account& account, const PlayerClass& player);
  bool SeesAnseforRoll();

  std::map<int, Account> accounts_;  // by player id
  bool isDistrusted_ = false;
  bool carriesOver_ = false;
  bool joinsLate_ = false;
  bool joinsUnderWay_ = false;
  bool anseforShown_ = false;
};
