#pragma once

#include <string>
#include <vector>

// All that decides how this thread's match goes on, a fact a line: the day, the mover, the piles, and each
// player's purse, score, cards and place.
using MatchState = std::vector<std::string>;

MatchState DescribeMatch();
// Every tag and value that saving the match now would write, a tag a line, so that a resumed match can be
// held against the one that was saved whole: profiles, orders, amulet flags and all. Positions are rounded
// to a thousandth of a unit; a pawn's facing is left out.
MatchState DescribeSavedMatch();

// Throws a PlayFailure that quotes the first difference.
void RequireSame(const MatchState& expected, const MatchState& actual, std::string_view when);
