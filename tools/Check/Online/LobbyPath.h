#pragma once

#include "Check/Robot/Hand.h"

struct RoomPlan {
  int humans = 2;
  int computers = 1;
  bool forFriends = false;
  bool reversed = false;
};

// From the menu's first page to the lobby. False when the menu says that it could not connect.
bool OpenLobby(Hand& hand);

// From the lobby, by its controls. These return once the match scene runs, or false when the menu refuses.
bool OpenRoom(Hand& hand, const RoomPlan& plan);
bool JoinFirstListedRoom(Hand& hand);
bool JoinAnyRoom(Hand& hand);

// In the waiting room: sets the direction and presses the start button, when this peer is shown them.
void HostRoom(Hand& hand, const RoomPlan& plan);
