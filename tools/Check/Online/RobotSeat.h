#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Check/Online/LobbyPath.h"
#include "Check/Sandbox.h"

// One seat of a match between whole game processes, played by a robot inside the game.
struct RobotSeat {
  int number = 0;  // the first seat opens the room, the others join it
  uint64_t seed = 1;
  RoomPlan plan;
  int reportFd = -1;
};

// Reads "number,seed,humans,computers,friends,reversed,fd", as the soak writes it for the seat program.
RobotSeat ParseRobotSeat(const std::string& text);
std::string FormatRobotSeat(const RobotSeat& seat);

// Plays the game by pointer from the menu to the podium, or to the way out that the game shows, and writes
// what it shows to the report, a line at a time:
//
//   moment <stage> <turn> <master> <mover> <visiting> <station kind>   whenever one of these changes
//   moved <turn>                                        this seat has made its move
//   clock <seconds left>                                its own turn clock, at each change
//   panel <name> <text>                                 a panel of the room comes up, with its words as drawn
//                                                       (each line break in them written as "\n")
//   text <name> <text>                                  what a panel that stays up says changes
//   closed <name>                                       and goes
//   me <traveller>                                      the traveller that this seat plays, once chosen
//   ready <traveller>,<traveller>,...                   the row of those ready to set off, place by place
//   log <line>                                          the game logs a line
//   gap <seconds> <ran> <waited>                        a frame took long: its time, and of it the time that
//                                                       the game ran on a core and waited for one
//   tick                                                once a second, while frames are drawn
//   handover <turn> | podium, then "| <fact>" lines, then "end"
//   menu                                                it is back at the menu
//
// Stays on the podium until the process is ended. Throws a PlayFailure when the game does not do its part.
void PlayRobotSeat(Sandbox& game, const RobotSeat& seat);
