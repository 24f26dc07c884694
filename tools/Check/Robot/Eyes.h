#pragma once

#include <string>

// What a player reads on screen, held against the match and the referee's own recount: the portrait's and
// the medallions' numbers, every name plate, the ranks of the temple donors and of the podium, the prompt
// of the traveller choice. Only what is drawn counts (see Drawn). A failure names the element, what it
// shows and what belongs there; a text key, a number where a name belongs or an internal name fails too.
//
// Reads whatever is up now; the waiting row of the traveller choice only once it is settled.
void AuditWhatIsDrawn(bool waitingRowSettled = false);

// Reads, frame by frame, what stays on screen between hand-overs: the traveller choice and the end scenes,
// each when it comes up and once a second while it stays.
class Eyes {
 public:
  void Look();

 private:
  std::string lastSight_;
  double nextLookAt_ = 0;
  double rowFullSince_ = -1;
};
