#pragma once

#include <string>

// What a player reads on screen, held against the match and the referee's own recount: the portrait's and
// the medallions' numbers, every name plate, the ranks of the temple donors and of the podium, the prompt
// of the traveller choice. Only what is drawn counts (see Drawn). A failure names the element, what it
// shows and what belongs there; a text key, a number where a name belongs or an internal name fails too.
//
// Reads whatever is up now; the waiting row of the traveller choice only once it is settled.
void AuditWhatIsDrawn(bool waitingRowSettled = false);

// Reads, frame by frame, what changes or stays on screen between hand-overs: the portrait and the medallions
// after every change of a purse, a score or an offering; a collection and the objectives as they open; the
// traveller choice and the end scenes, each when it comes up and once a second while it stays.
class Eyes {
 public:
  void Look();

 private:
  std::string lastSight_;
  std::string counters_;
  // A view shows what was so as it opened. It is read once it is drawn, unless the match has changed since,
  // even later in the frame that opened it, or the ending is being scored and pays bonuses before the ranks
  // that the recount goes by.
  struct View {
    std::string opened;  // what, and whose
    bool isRead = false, isOutdated = false;

    bool IsDue(std::string open, bool hasChanged, bool isDrawn);
  };
  View collection_, objectives_;
  double nextLookAt_ = 0;
  double rowFullSince_ = -1;
};
