#include <gmock/gmock.h>

#include "Check/LocalServer.h"
#include "Check/Online/OnlineMatch.h"

namespace {

using Stage = GameManager::Stage;
using enum Fault::Kind;

TEST(OnlineMatch, IsPlayedOverLoopbackAgainstTheRealServer) {
  const LocalServer server;
  OnlineMatch match(1, {.humans = 2, .computers = 1});
  match.party.UseServer(server.RoomAddress());
  EXPECT_NO_THROW(match.Play());
}

TEST(OnlineMatch, EndsOnOnePodiumAfterCutsAtEveryStage) {
  const std::vector<Fault> cuts{
      {.peer = 1, .kind = Cut, .stage = Stage::Waiting, .seconds = 15},
      {.peer = 0, .kind = Cut, .stage = Stage::Choosing, .seconds = 5},
      {.peer = 2, .kind = Cut, .stage = Stage::Seated, .seconds = 30},
      {.peer = 1, .kind = Cut, .turn = 10, .delay = 2, .seconds = 20},
      {.peer = 0, .kind = Cut, .turn = 30, .seconds = 1},
      {.peer = 1, .kind = Cut, .turn = 30, .seconds = 25},
      {.peer = 2, .kind = Cut, .turn = 30, .seconds = 12},
  };
  EXPECT_NO_THROW(OnlineMatch(2, {.humans = 3, .computers = 1, .reversed = true}, cuts).Play());
}

// His leave is lost on the cut line, so his place is kept and the match is still in its first turn when he
// is back in the lobby. He must find the room there, full, and not take the list for empty before it has
// come and open a second room where nobody would ever join him.
TEST(OnlineMatch, AMasterWhoLeavesOverACutLineOpensNoSecondRoom) {
  const std::vector<Fault> faults{
      {.peer = 0, .kind = Cut, .stage = Stage::Seated},
      {.peer = 0, .kind = Leave, .turn = 1, .delay = 1.8},
      {.peer = 1, .kind = IdleInVisit, .stage = Stage::Choosing, .delay = 1.2},
  };
  EXPECT_NO_THROW(OnlineMatch(1100667, {.humans = 2, .computers = 2}, faults).Play());
}

}  // namespace
