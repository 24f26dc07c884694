/*
 * Sets the turn timer to a chosen time, lets the game run, and checks what the clock does to the
 * turn. Offline it only counts up; online, running out ends a visit, settles an open choice or
 * removes a player who has not moved. The tests recognise the end of a turn by the change in its
 * number, read before the clock is allowed to run out. One parameterised test repeats the same
 * time-out over several travellers and stations.
 */
#include "Check/Robot/Hand.h"
#include "Check/Robot/Referee.h"
#include "Check/Robot/TurnClock.h"
#include "Online/OnlineTest.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/TimerScript.h"

namespace {

using Traveller = CharacterClass::CharacterName;
using TurnTimerTest = OnlineTest;

const Text& Clock() {
  return *TimerScript::tm->timerText;
}

TEST_F(TurnTimerTest, OfflineItCountsUp) {
  Start();
  // Stopping as soon as 0:59 appears leaves the clock less than 1.1 seconds short of the minute,
  // so the next run shows the change to 1:00 and not yet 1:01.
  ASSERT_TRUE(RunUntil([] { return Clock().text == "0:59"; }));
  Run(1.1f);
  EXPECT_EQ(Clock().text, "1:00");
  EXPECT_EQ(TimerScript::tm->timerCollectionText->text, "1:00");
}

TEST_F(TurnTimerTest, AGuestWhoMovesFirstIsGivenHisMinuteToo) {
  room.Join();
  room.BeDealtIn(2);
  EXPECT_TRUE(TimerScript::tm->startTurnTimer);
  EXPECT_TRUE(CameraNewControlsScript::ccs->TakesStationTaps());
}

TEST_F(TurnTimerTest, ItWaitsForOneWhoIsAwayThenRemovesAPlayerWhoHasNotMoved) {
  BeginAsMaster();
  GiveTurnTo(Player(1));
  TimerScript::tm->SetTurnTimer(0, 10);
  room.network.Cut(2);
  // This is three times what the clock had left, so player 1 would already have been removed if
  // the timer did not wait for the one who is away.
  Run(30);
  EXPECT_TRUE(Game().someoneIsDisconnected->IsActive());
  EXPECT_EQ(Clock().color, Color(1, 0, 0, 1));
  EXPECT_FALSE(Game().isKicked);
  Run(45);
  EXPECT_TRUE(Interface().kick_Panel->IsActive());
  // Player 1 was the master, so his removal has to hand that role to the other client.
  EXPECT_TRUE(Other().client.IsMasterClient());
}

TEST_F(TurnTimerTest, AGuidesOpenChoiceIsSettledByItsFirstOption) {
  BeginAsMaster();
  Player(1)->niveauPanoramaMer = 5;
  // Swapping brings the sea guide to the front, to be the one met at the station, and keeps every
  // other card in the list. The guide must be in the list for the swap to be valid.
  std::ranges::iter_swap(Game().rencontres.begin(), std::ranges::find(Game().rencontres, SeaGuide()));
  ASSERT_TRUE(Move(Player(1), StationNamed("Rencontre")));
  // The turn number is captured when the lambda is made, before the first step runs.
  ASSERT_TRUE(RunUntil([turn = Turn().Number()] { return Turn().Number() != turn; }));
  EXPECT_EQ(Player(1)->niveauPanoramaRiziere, 1);
  EXPECT_FALSE(Interface().annaibito_Panel->IsActive());
}

struct TimeOut {
  Traveller traveller;
  const char* station;
  // The offering expected after the time-out; 0 skips the check.
  int offerings;
  // A lower bound on the cards he ends with, so 0 accepts any number.
  int fewestCards;
};

class TimeOutTest : public OnlineTest, public testing::WithParamInterface<TimeOut> {};

// He has moved but is still the furthest back, which positions alone would take for not having moved.
TEST_P(TimeOutTest, EndsTheVisitOnceAndClosesTheScene) {
  BeginAsMaster();
  Become(Player(1), GetParam().traveller);
  Put(Player(2), Station(20));
  Put(Player(3), Station(21));
  ASSERT_TRUE(Move(Player(1), StationNamed(GetParam().station)));
  TimerScript::tm->SetTurnTimer(1, 0);
  const int turn = Turn().Number();
  ASSERT_TRUE(RunUntil([&] { return Turn().Number() != turn; }));
  // The extra time lets a second ending show itself: the number would then have gone beyond turn +
  // 1.
  Run(5);
  EXPECT_EQ(Turn().Number(), turn + 1);
  EXPECT_FALSE(Game().isKicked);
  EXPECT_TRUE(CameraNewControlsScript::ccs->TakesStationTaps());
  EXPECT_FALSE(Interface().characterPouvoir_Panel->IsActive());
  if (GetParam().offerings > 0) EXPECT_EQ(Player(1)->offrandeTemple, GetParam().offerings);
  EXPECT_GE(std::ssize(Player(1)->collection), GetParam().fewestCards);
  EXPECT_NO_THROW(Referee::Audit());
}

// A leave button that stopped working must not hide behind the clock: only a time-out that was let happen
// passes.
TEST_F(TurnTimerTest, TheRefereeFailsAVisitThatOnlyTheClockEnded) {
  BeginAsMaster();
  TurnClock clock;
  // The clock has to observe every step to see how the turn ended. A failure it throws leaves
  // through RunUntil, which is why the result of that call is not needed.
  const auto runOut = [&] {
    TimerScript::tm->SetTurnTimer(0, 3);
    const int turn = Turn().Number();
    RunUntil([&] {
      clock.Observe();
      return Turn().Number() != turn;
    });
  };
  const Ref<StationClass> shop = StationNamed("Echoppe");
  ASSERT_TRUE(Move(Player(1), shop));
  // The permission covers the first time-out only. The second visit runs out without a new one and
  // must throw.
  clock.Allow();
  EXPECT_NO_THROW(runOut());

  ASSERT_TRUE(Move(Player(1), StationNamed("Echoppe", shop->id)));
  EXPECT_THROW(runOut(), PlayFailure);
}

// The temple row expects an offering of 1 although nobody chose one. At the relay, Ostrane and
// Pellardin must end with a card, while Quillon may end with none.
INSTANTIATE_TEST_SUITE_P(Scenes, TimeOutTest,
                         testing::Values(TimeOut{Traveller::Vadrel, "Echoppe", 0, 0},
                                         TimeOut{Traveller::Vadrel, "Temple", 1, 0},
                                         TimeOut{Traveller::Vadrel, "Panorama Mer", 0, 1},
                                         TimeOut{Traveller::Vadrel, "Rencontre", 0, 1},
                                         TimeOut{Traveller::Tamberlo, "Rencontre", 0, 1},
                                         TimeOut{Traveller::Ostrane, "Relais", 0, 1},
                                         TimeOut{Traveller::Quillon, "Relais", 0, 0},
                                         TimeOut{Traveller::Pellardin, "Relais", 0, 1}));

}  // namespace
