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

}  // namespace
