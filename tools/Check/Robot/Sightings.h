#pragma once

#include <map>
#include <vector>

#include "Scripts/Class/PlayerClass.h"
#include "Scripts/_Game/PlayerManager.h"

// What changed for one traveller between two frames.
struct Sighting {
  Ref<PlayerClass> player;
  bool isFirst = false;     // seen with his traveller for the first time in this match; nothing below is set
  bool hasArrived = false;  // he stands on another station than a frame ago
  Cards gained, lost;       // cards that entered or left his collection, in order
  int offered = 0;          // coins added to his temple offerings
};

// The referee's eyes between frames: each look compares the match with the one before.
class Sightings {
 public:
  // False when no match is being played.
  bool Look();

  bool IsNewMatch() const { return isNewMatch_; }
  const std::vector<Sighting>& Changes() const { return changes_; }
  // The meal pile and the inn's table as they were a frame ago.
  const Cards& MealsBefore() const { return mealsBefore_; }
  const Cards& TableBefore() const { return tableBefore_; }

 private:
  struct Seen {
    Cards collection;
    int offerings = 0;
    int station = -1;
  };

  Sighting Compare(const Ref<PlayerClass>& player);

  Ref<PlayerManager> match_;
  bool isNewMatch_ = false;
  std::map<int, Seen> seen_;  // by player id
  std::vector<Sighting> changes_;
  Cards mealsBefore_, tableBefore_, mealsNow_, tableNow_;
};

// An amulet that joins a collection outside the amulet shop is one used and left unspent when the action
// ended: it comes back, and its effect ends.
bool ComesBackUnspent(const CardClass& card);

// The cards of `now` that `before` lacks, in the order of `now`.
Cards Missing(const Cards& before, const Cards& now);
