#pragma once

#include <string>
#include <vector>

// All that decides how this thread's match goes on, a fact a line: the day, the mover, the piles, and each
// player's purse, score, cards and place.
using MatchState = std::vector<std::string>;

MatchState DescribeMatch();
// The same and every other field that a saved game holds, read from the match itself and not through the save
// writer, so that a resumed match is held against the live one: each player's seat, colour, orders, flags,
// amulets, point on the board and, for a computer, his profiles, economy and indices. Positions are rounded
// to a thousandth of a unit.
MatchState DescribeWholeMatch();

// Throws a PlayFailure that quotes the first difference.
void RequireSame(const MatchState& expected, const MatchState& actual, std::string_view when);
