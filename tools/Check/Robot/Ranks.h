#pragma once

#include <map>

class PlayerClass;

// Ranks worked out afresh from the rules, from the players of this thread's match, with none of the
// game's ranking code. 0 is no rank.
using Ranks = std::map<const PlayerClass*, int>;

// By offerings at the temples, the neutral traveller's too. Ties share a rank and leave the next one free:
// offerings 5, 5 and 3 rank 1, 1 and 2. Who offered nothing has no rank.
Ranks RecountTempleRanks();
// What a temple rank pays at the end.
int TemplePointsOfRank(int rank);
// On the podium: more points first, then more achievement cards, then the earlier seated. The neutral
// traveller is not ranked.
Ranks RecountFinalRanks();
