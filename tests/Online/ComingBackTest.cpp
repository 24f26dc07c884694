#include "Check/Robot/Hand.h"
#include "Check/Robot/Referee.h"
#include "Online/OnlineTest.h"
#include "Platform/Input/Input.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiEvents.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/TimerScript.h"

namespace {

using namespace std::string_literals;
bool IsBack();

class ComingBackTest : public OnlineTest {
 protected:
  // The first puppet, as the master, answers the game's return.
  void AnswerWhenAsked() {
    ASSERT_TRUE(RunUntil([&] { return Other().Count("AskForTurnState") > 0; }, 30));
    Other().AnswerReturn(Game().yourPlayerIdOnNetwork);
    ASSERT_TRUE(RunUntil(IsBack, 5));
  }
};

std::string Clock() {
  return TimerScript::tm->timerText->text;
}

bool IsBack() {
  return Service<RoomClient>().InRoom() && !MatchTest::Game().reconnectingToServerPanel->IsActive();
}

std::string NoRoomText() {
  return MatchTest::Game().noRoomPanel->Find<Text>("Panel/Text")->text;
}

// As player 2, the first to move, already in his visit at a shop with his minute armed.
void VisitAsGuest(OnlineTest& test, PuppetRoom& room) {
  room.Join();
  room.BeDealtIn(2);
  ASSERT_TRUE(test.Move(test.Player(2), test.StationNamed("Echoppe")));
  TimerScript::tm->SetTurnTimer(1, 0);
}

struct CutVisit {
  const char* station;
  size_t cardsGained;
};

class ACutVisitTest : public OnlineTest, public testing::WithParamInterface<CutVisit> {};

// The master himself is on turn: the card drawn on his screen never reached the room, while every peer took
// the panorama's step when it heard of the move.
TEST_P(ACutVisitTest, IsFinishedByTheComputerPlayerFromWhatTheRoomHeard) {
  BeginAsGuest();
  const Ref<PlayerClass> leaver = Player(1);
  const size_t cards = leaver->collection.size();
  GiveTurnTo(leaver);
  Other().Say("DeplacerJoueurSurStation_Online", {StationNamed(GetParam().station)->id});
  Other().Say("SendShuffledRencontreCardsToClients",
              {IdsOf({Game().rencontres.begin() + 1, Game().rencontres.end()}), "Rencontre"s});
  room.Settle();
  const int turn = Turn().Number();
  Other().client.LeaveRoom();
  ASSERT_TRUE(RunUntil([&] { return Turn().Number() > turn; }, 20));
  EXPECT_TRUE(leaver->isIA);
  EXPECT_EQ(leaver->collection.size(), cards + GetParam().cardsGained);
  EXPECT_NO_THROW(Referee::Audit());
}

INSTANTIATE_TEST_SUITE_P(Stations, ACutVisitTest,
                         testing::Values(CutVisit{"Rencontre", 1}, CutVisit{"Panorama Mer", 1}));

TEST_F(ComingBackTest, AnOutageCostsTheMoverNoSecondsOfHisClock) {
  VisitAsGuest(*this, room);
  Run(10);
  const std::string before = Clock();
  room.network.Cut(0);
  ASSERT_TRUE(RunUntil([] { return Game().reconnectingToServerPanel->IsActive(); }, 20));
  EXPECT_EQ(Clock(), before);
  room.network.Mend(0);
  AnswerWhenAsked();
  EXPECT_EQ(Clock(), before);
  EXPECT_TRUE(Turn().IsVisiting());
}

// The others were told that the clock waits for him, and it does.
TEST_F(ComingBackTest, AGuestStoppedInHisVisitComesBackWithHisClock) {
  VisitAsGuest(*this, room);
  Run(5);
  const std::string before = Clock();
  room.Freeze(20);
  AnswerWhenAsked();
  EXPECT_EQ(Clock(), before);
  EXPECT_TRUE(Turn().IsVisiting());
  EXPECT_TRUE(Turn().Mover()->IsLocalHuman());
}

// Before he has moved as well: taking the room's word for the same turn gives him no new minute.
TEST_F(ComingBackTest, AMoverWhoHasNotMovedComesBackWithWhatWasLeftOfHisMinute) {
  room.Join();
  room.BeDealtIn(2);
  ASSERT_TRUE(Turn().MayMove(Player(2)));
  TimerScript::tm->SetTurnTimer(0, 15);
  Run(10);
  const std::string before = Clock();
  room.network.Cut(0);
  ASSERT_TRUE(RunUntil([] { return Game().reconnectingToServerPanel->IsActive(); }, 20));
  room.network.Mend(0);
  AnswerWhenAsked();
  EXPECT_EQ(Clock(), before);
  EXPECT_EQ(TimerScript::tm->timerText->color, Color(1, 0, 0, 1)) << "his last seconds are still red";
  EXPECT_TRUE(Turn().MayMove(Player(2)));
  Run(3);
  EXPECT_LT(Clock(), before) << "the first day's board, laid out again, arms no new minute";
}

// His time runs out while his line is dead and nobody can tell yet: he neither leaves nor loses his seconds.
TEST_F(ComingBackTest, AClockThatRunsOutOnADeadLineWaitsUntilTheLossIsFound) {
  room.Join();
  room.BeDealtIn(2);
  TimerScript::tm->SetTurnTimer(0, 4);
  Run(1.5f);
  const std::string before = Clock();
  room.network.Cut(0);
  Run(4);
  EXPECT_FALSE(Game().isKicked);
  EXPECT_TRUE(Service<RoomClient>().InRoom());
  ASSERT_TRUE(RunUntil([] { return Game().reconnectingToServerPanel->IsActive(); }, 20));
  EXPECT_EQ(Clock(), before);
  room.network.Mend(0);
  AnswerWhenAsked();
  EXPECT_EQ(Clock(), before);
  EXPECT_TRUE(Turn().MayMove(Player(2)));
}

TEST_F(ComingBackTest, AGuestStoppedPastTheMinuteTakesNoMoveOnWhatHeSawBefore) {
  room.Join();
  room.BeDealtIn(2);
  ASSERT_TRUE(Turn().MayMove(Player(2)));
  room.Freeze(75);
  EXPECT_FALSE(CameraNewControlsScript::ccs->TakesStationTaps() && IsBack());
  EXPECT_FALSE(Manager().DeplacerJoueurSurStation(Station(1)) && Service<RoomClient>().InRoom());
  ASSERT_TRUE(RunUntil([] { return Game().noRoomPanel->IsActive(); }, 30));
  EXPECT_EQ(NoRoomText(), Translate("TextKeys.Online.PlaceLost"));
}

// Two clicks on a station, made while the game was stopped, reach it together as a double click.
TEST_F(ComingBackTest, WhatWasClickedOnAStoppedGameIsNotDone) {
  room.Join();
  room.BeDealtIn(2);
  ASSERT_TRUE(Turn().MayMove(Player(2)));
  const Vec2 aim = Hand::Reach(Station(1)->Object()).value();
  room.Freeze(6, [aim] {
    for (const auto type : {InputEvent::Type::PointerDown, InputEvent::Type::PointerUp,
                            InputEvent::Type::PointerDown, InputEvent::Type::PointerUp})
      Service<Input>().Push({.type = type, .position = aim});
  });
  EXPECT_TRUE(Turn().IsChoosing());
  EXPECT_TRUE(Game().reconnectingToServerPanel->IsActive());
  AnswerWhenAsked();
  EXPECT_EQ(Other().Count("DeplacerJoueurSurStation_Online"), 0);
}

TEST_F(ComingBackTest, ARestartedServerEndsTheMatchAndSaysSo) {
  BeginAsMaster();
  room.RestartService(50);
  ASSERT_TRUE(RunUntil([] { return Game().noRoomPanel->IsActive(); }, 30));
  EXPECT_EQ(NoRoomText(), Translate("TextKeys.Online.ServerStopped"));
}

// His minute runs from when the service found his line dead, some seconds after it last heard him.
TEST_F(ComingBackTest, OneStoppedWhileTheServerRestartsIsToldThatTheMatchEndedWithIt) {
  room.Join();
  room.BeDealtIn(2);
  room.Freeze(40);
  room.RestartService(22);
  ASSERT_TRUE(RunUntil([] { return Game().noRoomPanel->IsActive(); }, 30));
  EXPECT_EQ(NoRoomText(), Translate("TextKeys.Online.ServerStopped"));
}

// Whoever turns him into a computer player, every peer says so, and for a while only.
TEST_F(ComingBackTest, EveryPeerIsToldThatALeaverIsReplaced) {
  BeginAsMaster();
  room.puppets.back().client.LeaveRoom();
  room.Settle();
  EXPECT_TRUE(Game().someoneLeftNotice->IsActive());
  Run(7);
  EXPECT_FALSE(Game().someoneLeftNotice->IsActive());
  Other().client.LeaveRoom();
  room.Settle();
  EXPECT_TRUE(Game().someoneLeftNotice->IsActive()) << "the master, alone now, is told too";
}

// Alone, the leaver's notice stands in the top place, clear of a card open in the middle of the screen.
TEST_F(ComingBackTest, TheNoticesOfWhoIsAwayAndWhoLeftShareThePlaceBelowTheBar) {
  BeginAsMaster();
  const auto top = [](const Ref<SceneObject>& notice) { return UiEvents::ScreenRect(*notice).value().max.y; };
  room.network.Cut(2);
  Run(30);
  ASSERT_TRUE(Game().someoneIsDisconnected->IsActive());
  const float awayTop = top(Game().someoneIsDisconnected);
  room.puppets.front().client.LeaveRoom();
  room.Settle();
  ASSERT_TRUE(Game().someoneLeftNotice->IsActive());
  EXPECT_LT(top(Game().someoneLeftNotice), awayTop - 32) << "below the away notice while both are shown";
  ASSERT_TRUE(RunUntil([] { return !Game().someoneIsDisconnected->IsActive(); }, 60))
      << "the place of the one away is given up";
  Run(1);
  ASSERT_TRUE(Game().someoneLeftNotice->IsActive());
  EXPECT_FLOAT_EQ(top(Game().someoneLeftNotice), awayTop);
}

TEST_F(ComingBackTest, AGuestIsToldThatTheLeavingMasterIsReplaced) {
  BeginAsGuest();
  Other().client.LeaveRoom();
  room.Settle();
  EXPECT_TRUE(Game().someoneLeftNotice->IsActive());
}

}  // namespace
