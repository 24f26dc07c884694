/*
 * Checks who moves next, which moves are refused and when a turn or a day ends. Pawns are either
 * put on a station to set up a position or sent there by a real move, and the manager is then
 * asked for the next traveller. A turn goes through a fixed sequence: one accepted move, then one
 * hand-over that raises the turn number. The amulet tests change that sequence or the number of
 * places at a station, and check when the effect is used up.
 */
#include "Support/MatchTest.h"

namespace {

using TurnOrderTest = MatchTest;

TEST_F(TurnOrderTest, OnASharedStationTheLaterArriverLeavesFirst) {
  Start({.humans = 4, .computers = 0});
  const Ref<StationClass> shared = Station(1);
  ASSERT_EQ(shared->emplacements, 2);
  // Players 3 and 4 stand further on, so the question of who is last lies between players 1 and 2.
  Put(Player(3), Station(9));
  Put(Player(4), Station(8));

  for (const auto& [earlier, later] : {std::pair(1, 2), std::pair(2, 1)}) {
    // Both leave the shared station before they come back, so each lap records a fresh order of
    // arrival.
    Put(Player(1), Station(2));
    Put(Player(2), Station(3));
    Put(Player(earlier), shared);
    Put(Player(later), shared);
    EXPECT_EQ(Manager().WhoIsFirst()->id, later);
  }
  EXPECT_EQ(Manager().WhoIsAheadOnTheRoad()->id, 3);

  // Nobody is marked at an inn that is not full yet: the earlier in the seating order goes first.
  Put(Player(2), Station(14));
  Put(Player(1), Station(14));
  Put(Player(3), Station(15));
  Put(Player(4), Station(16));
  // Looks the expected traveller up in the seating list, because ids need not follow the seating
  // order.
  const auto earlier = std::ranges::find_if(Manager().players, [](const auto& p) { return p->id <= 2; });
  EXPECT_EQ(Manager().WhoIsFirst(), *earlier);
}

TEST_F(TurnOrderTest, AFullInnEndsTheDayAndEmptiesInReverseOrderOfArrival) {
  Start({.humans = 5, .computers = 0});
  for (const int id : {3, 1, 5, 2}) ASSERT_TRUE(Move(Player(id), Station(14)));
  EXPECT_EQ(Manager().idJourney, 1);
  // The inn lays one meal more than there are travellers: 5 + 1.
  EXPECT_EQ(Game().savedRepas.size(), 6u);

  ASSERT_TRUE(Move(Player(4), Station(14)));
  // The last arrival starts the new day at once, but the table is cleared only by the hand-over
  // that follows.
  EXPECT_EQ(Manager().idJourney, 2);
  EXPECT_EQ(Player(3)->ordre, 1);
  ASSERT_TRUE(Manager().AdvanceTurn());
  EXPECT_THAT(Game().savedRepas, ::testing::IsEmpty());
  EXPECT_EQ(Game().repas.size(), 28u);

  int ahead = 15;
  // Arrival was 3, 1, 5, 2, 4, so departure runs backwards. Each one goes to an empty station of
  // his own, 15 to 19, so that no shared place affects the order. The flag holds until the last
  // has left.
  for (const int id : {4, 2, 5, 1, 3}) {
    EXPECT_TRUE(Manager().allPlayersRelais);
    EXPECT_EQ(Manager().WhoIsFirst()->id, id);
    Put(Player(id), Station(ahead++));
  }
  EXPECT_FALSE(Manager().allPlayersRelais);
}

TEST_F(TurnOrderTest, RefusedMovesAreReportedAndChangeNothing) {
  Start({.humans = 3, .computers = 0});
  const Ref<PlayerClass> mover = Player(1);
  const Ref<StationClass> here = StationNamed("Rencontre"), taken = StationNamed("Ferme");
  Put(mover, here);
  Put(Player(2), taken);
  // A purse cannot go below zero: -3 is stored as 0, which is what closes the temple and the shop
  // to him below.
  mover->SetPiece(-3);
  mover->niveauPanoramaMontagne = 4;
  EXPECT_EQ(mover->piece(), 0);

  // The reasons differ: he already stands there, the single place is taken, he has no coin, or his
  // mountain panorama is complete at 4. A refusal must leave him on his station with his move
  // still to make.
  for (const Ref<StationClass>& station :
       {here, Station(2), taken, StationNamed("Temple"), StationNamed("Echoppe", here->id),
        StationNamed("Panorama Montagne")}) {
    EXPECT_FALSE(Move(mover, station)) << station->nom;
    EXPECT_TRUE(Turn().MayMove(mover));
    EXPECT_EQ(here->occupants, Players{mover});
  }
}

TEST_F(TurnOrderTest, ATurnHasOneMoveAndEndsOnce) {
  Start({.humans = 3, .computers = 0});
  const int number = Turn().Number();
  // There is nothing to hand over before the mover has moved.
  EXPECT_FALSE(Manager().AdvanceTurn());

  ASSERT_TRUE(Manager().DeplacerJoueurSurStation(StationNamed("Ferme")));
  EXPECT_FALSE(Manager().DeplacerJoueurSurStation(StationNamed("Source Chaude")));
  EXPECT_EQ(Station(0)->occupants.size(), 2u);
  EXPECT_EQ(Interface().currentPlayer, Player(1));

  EXPECT_TRUE(Manager().AdvanceTurn());
  // The second hand-over is refused, so a repeated call cannot skip a player; the number rises by
  // one and the traveller second in order is up.
  EXPECT_FALSE(Manager().AdvanceTurn());
  EXPECT_EQ(Turn().Number(), number + 1);
  EXPECT_EQ(Turn().Mover()->ordre, 2);
}

TEST_F(TurnOrderTest, TheNeutralTravellerNeedsNoCoinAndEndsHisOwnTurn) {
  Start({.humans = 2, .computers = 0});
  const Ref<PlayerClass> neutral = Player(3);
  ASSERT_TRUE(neutral->isNeutre);
  EXPECT_EQ(Manager().howManyPlayers, 3);
  EXPECT_EQ(neutral->couleur, kBlack);
  Put(Player(1), Station(9));
  Put(Player(2), Station(12));
  // Of the two human players, the one further along the road is returned: station 12 against 9.
  EXPECT_EQ(Manager().WhoIsFirstTwoPlayers(), Player(2));

  ASSERT_TRUE(Move(neutral, StationNamed("Echoppe")));
  ASSERT_TRUE(Turn().MayMove(neutral));
  const int number = Turn().Number();
  ASSERT_TRUE(Manager().DeplacerJoueurSurStation(StationNamed("Temple")));
  // The neutral traveller's move ends the turn without a call to AdvanceTurn, which other
  // travellers need. His offering is counted, yet he earns no points.
  EXPECT_TRUE(Turn().IsCurrent(number + 1));
  EXPECT_EQ(neutral->offrandeTemple, 1);
  EXPECT_EQ(neutral->pointDeVictoire(), 0);
  EXPECT_THAT(Game().selectedCards, ::testing::IsEmpty());
}

TEST_F(TurnOrderTest, FriendshipAdmitsOneMoreAndIsSpent) {
  Start({.humans = 3, .computers = 0, .expansion = true});
  const Ref<StationClass> farm = StationNamed("Ferme");
  Put(Player(2), farm);
  // Player 3 gets the amulet too, so that his refusal at the end shows the limit of one extra
  // guest and not a missing amulet.
  Player(1)->isFriendshipAmuletActivated = Player(3)->isFriendshipAmuletActivated = true;
  const int coins = Player(1)->piece();

  ASSERT_TRUE(Move(Player(1), farm));
  EXPECT_EQ(Player(1)->piece(), coins + 3);
  EXPECT_FALSE(Player(1)->isFriendshipAmuletActivated);
  EXPECT_TRUE(Player(1)->isLastArrived);
  EXPECT_FALSE(Player(2)->isLastArrived);
  EXPECT_FALSE(Move(Player(3), farm));
}

TEST_F(TurnOrderTest, VitalityWaitsForTheHandOverAndHoldsUntilItsHolderMovesFromTheLead) {
  Start({.expansion = true});
  const Ref<PlayerClass> holder = Player(1);
  Put(holder, Station(2));
  Put(Player(3), Station(8));
  holder->isVitalityAmuletActivated = true;

  ASSERT_TRUE(Move(Player(2), Station(1)));
  // The amulet does not interrupt player 2's turn: its holder stays where he is until the
  // hand-over, then goes before player 2 although he is further along.
  EXPECT_EQ(holder->idStationOccupied, 2);
  Manager().AdvanceTurn();
  ASSERT_EQ(Turn().Mover(), holder);
  // He left a station behind the lead: he moves first again.
  ASSERT_TRUE(Manager().DeplacerJoueurSurStation(Station(9)));
  Manager().AdvanceTurn();
  ASSERT_EQ(Turn().Mover(), holder);
  EXPECT_TRUE(holder->isVitalityAmuletActivated);

  // Now he starts from station 9, ahead of player 3 on 8. Moving on from the lead ends the amulet,
  // and the turn falls to player 2, far behind on 1.
  ASSERT_TRUE(Manager().DeplacerJoueurSurStation(Station(10)));
  Manager().AdvanceTurn();
  EXPECT_EQ(Turn().Mover(), Player(2));
  EXPECT_FALSE(holder->isVitalityAmuletActivated);
}

TEST_F(TurnOrderTest, VitalityEndsAtAnInnThatStillWaitsForOthers) {
  Start({.expansion = true});
  const Ref<PlayerClass> holder = Player(1);
  Put(holder, Station(12));
  Put(Player(2), Station(14));
  Put(Player(3), Station(10));
  holder->isVitalityAmuletActivated = true;

  // He sets out from 12, behind player 2 on 14, which would normally earn him another move. The
  // inn overrides that, because player 3 is still on the road.
  ASSERT_TRUE(Move(holder, Station(14)));
  Manager().AdvanceTurn();
  EXPECT_EQ(Turn().Mover(), Player(3));
  EXPECT_FALSE(holder->isVitalityAmuletActivated);
}

TEST_F(TurnOrderTest, AnAmuletNeverStandsAPawnOnATakenSlotWhileOneIsFree) {
  Start({.humans = 4, .computers = 0, .expansion = true});
  const Ref<StationClass> spring = StationNamed("Source Chaude");
  ASSERT_EQ(spring->emplacements, 2);
  ASSERT_TRUE(Move(Player(1), spring));
  Player(2)->isFriendshipAmuletActivated = true;
  ASSERT_TRUE(Move(Player(2), spring));
  // The friendship amulet is active, but the second place is free, so the pawn takes that place
  // and not one already occupied.
  EXPECT_EQ(Player(2)->targetToMove, spring->StandPoint(2));

  Player(1)->isVitalityAmuletActivated = true;
  ASSERT_TRUE(Move(Player(1), StationNamed("Ferme")));
  ASSERT_TRUE(Move(Player(3), spring));
  // Player 1 left the first place while player 2 kept the second, so the newcomer has to be given
  // number 1. Counting the occupants would have pointed to the second again.
  EXPECT_EQ(Player(3)->targetToMove, spring->StandPoint(1));
}

TEST_F(TurnOrderTest, APawnWalksToItsSlot) {
  Start({.humans = 3, .computers = 0});
  const Ref<StationClass> farm = StationNamed("Ferme");
  ASSERT_TRUE(Move(Player(1), farm));
  EXPECT_TRUE(farm->isPopped);
  ASSERT_TRUE(RunUntil([] { return !Player(1)->isMoving; }, 10));
  Run(0.2f);
  EXPECT_LT(glm::distance(Player(1)->Object().Position(), farm->StandPoint(1)->Position()), 0.01f);
  // The station stays popped from the move until the pawn has reached it.
  EXPECT_FALSE(farm->isPopped);
}

}  // namespace
