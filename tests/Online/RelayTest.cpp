#include "Check/Robot/Referee.h"
#include "Online/OnlineTest.h"
#include "Platform/Storage/Prefs.h"

namespace {

using namespace std::string_literals;
using RelayTest = OnlineTest;

struct Saying {
  const char* name;
  std::vector<Argument> arguments;
};

TEST_F(RelayTest, NobodyButTheMoverAndTheMasterChangesAnything) {
  BeginAsMaster();
  OtherMovesTo(StationNamed("Echoppe"));
  const MatchState before = DescribeMatch();
  const auto everything = {Game().BlankMessages(), Manager().BlankMessages()};
  for (const auto& blanks : everything) {
    for (Message message : blanks) {
      for (Argument& argument : message.arguments) {
        if (std::holds_alternative<int>(argument)) argument = 3;
      }
      room.puppets.back().Say(message.name, message.arguments);
    }
  }
  Run(5);
  EXPECT_EQ(DescribeMatch(), before);
  EXPECT_TRUE(Service<RoomClient>().InRoom());
  EXPECT_TRUE(Turn().IsVisiting());
}

TEST_F(RelayTest, TheMoverChangesOnlyHisOwnAndWithinRange) {
  BeginAsMaster();
  OtherMovesTo(StationNamed("Echoppe"));
  const MatchState before = DescribeMatch();
  const Saying refused[]{
      {"SendCoinsToPlayerCollection", {1, -3}},
      {"SendCoinsToPlayerCollection", {2, 1000}},
      {"SendCoinsToPlayerCollection", {2, 1.f}},
      {"ForcedSetPlayerCoins", {2, 500}},
      {"SendCoinsTempleToPlayerCollection", {2, -1}},
      {"SendShuffledRepasCardsToClients", {std::vector{Game().repas[0]->id, Game().repas[0]->id}, "Relais"s}},
      {"SendShuffledRepasCardsToClients", {IdsOf(Game().souvenirs), "Echoppe"s}},
      {"DeplacerJoueurSurStation_Online", {5}},
      {"ChangePlayerWithIA", {1}},
      {"AnnounceTurn", {Turn().Number() + 1, 2}},
      {"SendFinDuGameToPlayers", {}},
  };
  for (const auto& [name, arguments] : refused) {
    Other().Say(name, arguments);
    room.Settle();
    EXPECT_EQ(DescribeMatch(), before) << name;
  }
  const int coins = Player(2)->piece();
  Other().Say("SendCoinsToPlayerCollection", {2, -1});
  Other().Say("SendShuffledRepasCardsToClients", {std::vector{9999, Card("Hot Pot")->id}, "Relais"s});
  room.Settle();
  EXPECT_EQ(Player(2)->piece(), coins - 1);
  EXPECT_EQ(Game().repas, Cards{Card("Hot Pot")});
}

TEST_F(RelayTest, AReplayedMoveMustBeLegal) {
  BeginAsMaster();
  Player(2)->SetPiece(0);
  Put(Player(3), Station(2));
  for (const auto& station : {Station(0), StationNamed("Temple"), Station(2), Station(20)}) {
    OtherMovesTo(station);
    EXPECT_TRUE(Turn().IsChoosing()) << station->id;
  }
}

TEST_F(RelayTest, ALateEndOfTurnDoesNotCostTheNextVisit) {
  BeginAsMaster();
  Put(Player(1), Station(8));
  Put(Player(3), Station(9));
  OtherMovesTo(Station(1));
  const int first = Turn().Number();
  Other().Say("SendFinDeTourToPlayers");
  room.Settle();
  ASSERT_TRUE(Turn().MayMove(Player(2)));
  Other().Say("DeplacerJoueurSurStation_Online", {2});
  Other().turn = first;
  Other().Say("SendFinDeTourToPlayers", {}, To::Master);
  room.Settle();
  EXPECT_EQ(Turn().Number(), first + 1);
  EXPECT_TRUE(Turn().IsVisiting());
  EXPECT_EQ(Other().Count("AnnounceTurn"), 1);
}

TEST_F(RelayTest, TheMasterFinishesALeaversVisitWithItsCardsBack) {
  BeginAsMaster();
  OtherMovesTo(StationNamed("Echoppe"));
  const int turn = Turn().Number();
  Other().Say("SendShuffledSouvenirCardsToClients",
              {IdsOf({Game().souvenirs.begin() + 3, Game().souvenirs.end()}), "Echoppe"s});
  Other().client.LeaveRoom();
  room.Settle();
  EXPECT_TRUE(Player(2)->isIA);
  EXPECT_EQ(Turn().Number(), turn + 1);
  EXPECT_NO_THROW(Referee::Audit());
}

TEST_F(RelayTest, ALeaverWhoHasThrownACoinDoesNotOfferAgain) {
  BeginAsMaster();
  OtherMovesTo(StationNamed("Temple"));
  Other().Say("SendCoinsTempleToPlayerCollection", {2, 1});
  Other().client.LeaveRoom();
  room.Settle();
  EXPECT_EQ(Player(2)->offrandeTemple, 1);
}

TEST_F(RelayTest, ANewMasterTakesTheComputerPlayersTurnOnWithoutServingHimTwice) {
  BeginAsGuest();
  const int coins = Player(3)->piece();
  Other().Say("AnnounceTurn", {2, 3});
  room.Settle();
  Other().Say("DeplacerJoueurSurStation_Online", {StationNamed("Ferme")->id});
  Other().Say("SendCoinsToPlayerCollection", {3, 3});
  Other().client.LeaveRoom();
  ASSERT_TRUE(RunUntil([] { return Turn().Number() == 3; }));
  EXPECT_EQ(Player(3)->piece(), coins + 3);
}

TEST_F(RelayTest, AGuestRanksOnlyOnceTheMastersBonusesAreIn) {
  BeginAsGuest();
  for (int id : {1, 3}) Put(Player(id), Manager().endRelais);
  Put(Player(2), Station(53));
  Manager().idJourney = PlayerManager::kLastDay;
  ASSERT_TRUE(Move(Player(2), Manager().endRelais));
  ASSERT_TRUE(RunUntil([] { return Game().isGameOver; }));
  Interface().MaskActionPanel();
  Interface().IfGameOver();
  EXPECT_FALSE(Interface().IsScored());
  Other().Say("SendPointsToPlayerCollection", {2, 10});
  Other().Say("SendFinDuGameToPlayers");
  room.Settle();
  EXPECT_EQ(Prefs::GetInt("ScoreCurrentGame"), 10);
}

TEST_F(RelayTest, ClosingOrReplayingLeavesTheRoom) {
  BeginAsMaster();
  Game().LaunchGame();
  room.Settle();
  EXPECT_FALSE(Other().client.FindPlayer(1));
  ASSERT_TRUE(RunUntil([] { return Service<RoomClient>().InRoom(); }));
  room.Fill();
  Game().CloseGame();
  room.Settle();
  EXPECT_FALSE(room.puppets.back().client.FindPlayer(1));
}

TEST_F(RelayTest, AReturnIsAnsweredToTheAskerAlone) {
  BeginAsMaster();
  for (const char* request : {"UpdateCardsDecks", "UpdateCollectionsClients", "UpdatePlayersPosition"}) {
    Other().Say(request, {}, To::Master);
  }
  room.puppets.back().heard.clear();
  room.Settle();
  EXPECT_EQ(Other().Count("SendCollectionToClients"), 3);
  EXPECT_THAT(room.puppets.back().heard, testing::IsEmpty());
}

TEST_F(RelayTest, AFloodOfRequestsDoesNotCostTheMasterHisPlace) {
  BeginAsMaster();
  for (int i = 0; i < 1000; ++i) Other().Say("UpdateCardsDecks", {}, To::Master);
  room.Settle();
  EXPECT_TRUE(Game().IsMasterClient());
}

TEST_F(RelayTest, APeerThatStaysCutOffGoesBackToTheMenuAfterAMinute) {
  BeginAsGuest();
  room.network.Cut(0);
  Run(60);
  EXPECT_TRUE(Game().reconnectingToServerPanel->IsActive());
  Run(10);
  EXPECT_EQ(GetWorld().SceneName(), "menu");
}

TEST_F(RelayTest, QuillonArrivingLastSendsTheUnsoldMealsBackOnce) {
  BeginAsMaster();
  Become(Player(1), Traveller::Quillon);
  const size_t meals = Game().repas.size();
  Game().LayOutMeals();
  for (int id : {2, 3}) Put(Player(id), StationNamed("Relais"));
  ASSERT_TRUE(Move(Player(1), StationNamed("Relais")));
  const int turn = Turn().Number();
  Interface().SelectYesQuillon();
  Run(3);
  EXPECT_EQ(Turn().Number(), turn + 1);
  EXPECT_EQ(Game().repas.size(), meals - 1);
  EXPECT_EQ(Other().Count("ResetSavedRepasCards"), 1);
}

}  // namespace
