#pragma once

#include <map>
#include <set>

#include "Check/Robot/Sightings.h"

// How many travellers each station may hold, by the rules: its printed kind and second slot, the number of
// travellers on the road, and one more for each who came in with a Friendship amulet that he really used.
class Rooms {
 public:
  void Observe(const Sightings& seen);
  // Throws a PlayFailure for the first station that holds more than that.
  void Audit() const;
  // The next match is this one resumed from its saved game: who came in with an amulet still stands there.
  void CarryOver() { carriesOver_ = true; }

 private:
  std::set<int> befriended_;     // players who used a Friendship amulet that has not let them in yet
  std::map<int, int> squeezed_;  // player id to the station he came into over its count
  bool carriesOver_ = false;
};
