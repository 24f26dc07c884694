/*
 * Plays one real match peer against puppets in a simulated room and checks what it accepts,
 * refuses and sends on. A puppet speaks with Say, room.Settle delivers the messages, and the test
 * then reads either the match state or what the puppets have heard. After BeginAsMaster the game
 * under test is player 1 and judges the others' messages; after BeginAsGuest it is player 2 and
 * follows the puppet's word. A puppet's move counts only in its own turn, which is why
 * OtherMovesTo gives it the turn first. Counts of heard messages cover the opening too, unless a
 * test clears the list beforehand.
 */
#include <ranges>

#include "Check/Robot/Hand.h"
#include "Check/Robot/Referee.h"
#include "Online/OnlineTest.h"
#include "Platform/Scene/Device.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/CameraNewControlsScript.h"

namespace {

using namespace std::string_literals;
using RelayTest = OnlineTest;

// One message as a puppet sends it. Argument is a variant, so a list of these can also hold a
// float where a message expects a whole number.
struct Saying {
  const char* name;
  std::vector<Argument> arguments;
};

// Player 2 is the mover and player 1 the master, so the last puppet, player 3, is neither. He
// sends every message that the two scripts know, and the whole match must read the same
// afterwards.
TEST_F(RelayTest, NobodyButTheMoverAndTheMasterChangesAnything) {
  BeginAsMaster();
  OtherMovesTo(StationNamed("Echoppe"));
  const MatchState before = DescribeMatch();
  const auto everything = {Game().BlankMessages(), Manager().BlankMessages()};
  for (const auto& blanks : everything) {
    for (Message message : blanks) {
      for (Argument& argument : message.arguments) {
        // 3 is the speaker's own player id, so he is refused even where the message concerns
        // himself. The loop works on a copy of each message, which leaves the blanks as they were.
        if (std::holds_alternative<int>(argument)) argument = 3;
      }
      room.puppets.back().Say(message.name, message.arguments);
    }
  }
  // Five seconds instead of a mere Settle, so that an effect which starts late would show in the
  // comparison too.
  Run(5);
  EXPECT_EQ(DescribeMatch(), before);
  EXPECT_TRUE(Service<RoomClient>().InRoom());
  EXPECT_TRUE(Turn().IsVisiting());
}

// ShowTurnToFirstPlayer sets isNotMoveYet when it shows the banner. The lambda clears the flag
// first, so reading it back tells whether this very call showed anything.
TEST_F(RelayTest, TheYourTurnBannerShowsOncePerMove) {
  BeginAsMaster();
  const Ref<PlayerClass> me = Player(1);
  const auto showsBanner = [&] {
    me->isNotMoveYet = false;
    Manager().ShowTurnToFirstPlayer(me->id);
    return me->isNotMoveYet;
  };
  showsBanner();  // whatever the opening has left
  EXPECT_FALSE(showsBanner());
  OtherMovesTo(StationNamed("Echoppe"));
  EXPECT_TRUE(showsBanner());
  EXPECT_FALSE(showsBanner());
}

// Player 2 is in his visit, so his messages are heard, but each has to fit his own purse, his own
// cards and the step he is at. The refused ones name another player, an amount out of range, a
// wrong type, the same meal twice, souvenirs as meals, a second move, or a decision that is the
// master's.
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
  // Each message is settled and compared by itself, so a failure names the one that got through.
  // One snapshot serves for all, because no refused message may change it.
  for (const auto& [name, arguments] : refused) {
    Other().Say(name, arguments);
    room.Settle();
    EXPECT_EQ(DescribeMatch(), before) << name;
  }
  // The counterpart to the refusals: a fitting message from the same mover does work. He pays one
  // coin, and of the list {9999, Hot Pot} the unknown id is dropped while the known card stays,
  // which leaves a pile of one.
  const int coins = Player(2)->piece();
  Other().Say("SendCoinsToPlayerCollection", {2, -1});
  Other().Say("SendShuffledRepasCardsToClients", {std::vector{9999, Card("Hot Pot")->id}, "Relais"s});
  room.Settle();
  EXPECT_EQ(Player(2)->piece(), coins - 1);
  EXPECT_EQ(Game().repas, Cards{Card("Hot Pot")});
}

// Station 2 is taken by player 3, and the Temple is tried with an empty purse. OtherMovesTo gives
// player 2 the turn anew for each station, and a turn that is still choosing shows that the move
// was not begun.
TEST_F(RelayTest, AReplayedMoveMustBeLegal) {
  BeginAsMaster();
  Player(2)->SetPiece(0);
  Put(Player(3), Station(2));
  for (const auto& station : {Station(0), StationNamed("Temple"), Station(2), Station(20)}) {
    OtherMovesTo(station);
    EXPECT_TRUE(Turn().IsChoosing()) << station->id;
  }
}

// A move or a payment sent to the master alone would leave player 3 with another state than the
// master's, so it is ignored. The same kind of move said to everybody in between is accepted,
// which puts player 2 in a visit before the coin is tried.
TEST_F(RelayTest, TheMoverCannotTellOnePeerWhatTheOthersDoNotHear) {
  BeginAsMaster();
  GiveTurnTo(Player(2));
  Other().Say("DeplacerJoueurSurStation_Online", {1}, To::Master);
  room.Settle();
  EXPECT_TRUE(Turn().IsChoosing());
  OtherMovesTo(Station(1));
  const int coins = Player(2)->piece();
  Other().Say("SendCoinsToPlayerCollection", {2, 1}, To::Master);
  room.Settle();
  EXPECT_EQ(Player(2)->piece(), coins);
}

// A list too long for a packet would have the service hang up on the master when he passes it on.
TEST_F(RelayTest, TheMoverCannotSwellTheMastersLists) {
  BeginAsMaster();
  OtherMovesTo(Station(1));
  // Six meals in each of 6 x 200 rounds: if every round added to a list, it would end up with 7200
  // ids, and the collection with 1200 more cards.
  const std::vector<int> meals = IdsOf({Game().repas.begin(), Game().repas.begin() + 6});
  for (int burst = 0; burst < 6; ++burst) {
    for (int i = 0; i < 200; ++i) {
      Other().Say("UpdateRepasCards", {meals});
      Other().Say("ResetSavedRepasCards");
      Other().Say("SendCardToPlayerCollection", {2, Card("Panorama Mer")->id, "Panorama"s});
    }
    room.Settle();
  }
  // These requests make the master send his lists out. Three collections heard, one for each
  // player, show that the answer went through, and the role still held shows that he was not
  // dropped for it.
  for (const char* request : {"UpdateCardsDecks", "UpdateCollectionsClients"})
    Other().Say(request, {}, To::Master);
  room.Settle();
  EXPECT_EQ(Other().Count("SendCollectionToClients"), 3);
  EXPECT_TRUE(Game().IsMasterClient());
}

// The move, the Pellardin message and the encounter bring the level to 3 together; a step counted
// twice would go past it. The puppet's list is cleared before the move, so it must stay empty:
// what he said himself is not echoed to him.
TEST_F(RelayTest, APanoramaStepIsTakenOnceAndNotSentBack) {
  BeginAsMaster();
  Other().heard.clear();
  OtherMovesTo(StationNamed("Panorama Mer"));
  Other().Say("EnvoyerPellardinPanorama", {2, "Panorama Mer"s});
  Other().Say("EffetRencontre_Online", {2, SeaGuide()->id, "Annaibito"s});
  room.Settle();
  EXPECT_EQ(Player(2)->niveauPanoramaMer, 3);
  EXPECT_EQ(Player(2)->collection.size(), 3u);
  EXPECT_THAT(Other().heard, testing::IsEmpty());
}

// The sea panorama's level is set to 5 before the guide is met, so that another panorama has to be
// chosen in its place. The visit, the encounter and the choice could each send the same message,
// hence the count of exactly one.
TEST_F(RelayTest, CorvestisCoinAndAGuidesSubstituteAreSentOnce) {
  BeginAsMaster();
  Become(Player(1), Traveller::Corvesti);
  ASSERT_TRUE(Move(Player(1), StationNamed("Temple")));
  Player(1)->niveauPanoramaMer = 5;
  Manager().ApplyEncounter(Player(1), SeaGuide());
  Interface().SelectAnnaibitoPanorama("Panorama Riziere");
  room.Settle();
  for (const char* name :
       {"SendCoinsToPlayerCollection", "SendCoinsTempleToPlayerCollection", "EnvoyerPellardinPanorama"}) {
    EXPECT_EQ(Other().Count(name), 1) << name;
  }
}

// The master acts for the computer player, so it is his messages that must keep the others' piles
// right. The last lists heard have to equal his own pile and his own laid-out meals, in content
// and in order.
TEST_F(RelayTest, AComputerPlayersMealsLeaveTheOthersPilesToo) {
  BeginAsMaster();
  Manager().ChangePlayerWithIA(3);
  Become(Player(3), Traveller::Quillon);
  ASSERT_TRUE(Move(Player(3), StationNamed("Relais")));
  ASSERT_TRUE(RunUntilNextTurn());
  room.Settle();
  // Searches from the end, so it finds the latest of several messages with that name. The name has
  // to be one that was heard, since its first argument is read straight away.
  const auto lastList = [&](std::string_view name) {
    const auto heard = Other().heard | std::views::reverse;
    return std::ranges::find(heard, name, &Message::name)->arguments.front();
  };
  ASSERT_EQ(Other().Count("RemoveRepasCards"), 1);
  EXPECT_EQ(lastList("SendShuffledRepasCardsToClients"), Argument(IdsOf(Game().repas)));
  EXPECT_EQ(lastList("UpdateRepasCards"), Argument(IdsOf(Game().savedRepas)));
}

// Lists travel as ids; a peer rebuilds them in the order heard, from cards of their own kind only.
TEST_F(RelayTest, PilesAndMealsAreRebuiltInTheMastersOrder) {
  // Of the meals, 203 is a souvenir and falls out, which leaves 105, 103, 101. Of the souvenirs,
  // only 203 and 201 stay.
  BeginAsGuest();
  const std::vector<int> meals{105, 203, 103, 101};
  Other().Say("SendShuffledSouvenirCardsToClients", {std::vector{203, 801, 101, 999, 201}, "Echoppe"s});
  Other().Say("UpdateRepasCards", {meals});
  Other().Say("RemoveRepasCards", {meals});
  room.Settle();
  EXPECT_EQ(IdsOf(Game().souvenirs), (std::vector{203, 201})) << "no legendary souvenir, no meal";
  EXPECT_EQ(IdsOf(Game().savedRepas), (std::vector{105, 103, 101}));
  // Measured after RemoveRepasCards has taken the laid-out meals from the pile. The reset then has
  // to put exactly those three back, at the end and in the order they were laid out.
  const size_t pile = Game().repas.size();

  Other().Say("ResetSavedRepasCards");
  room.Settle();
  EXPECT_THAT(Game().savedRepas, testing::IsEmpty());
  ASSERT_EQ(Game().repas.size(), pile + 3);
  EXPECT_EQ(IdsOf({Game().repas.end() - 3, Game().repas.end()}), (std::vector{105, 103, 101}));
}

// Players 1 and 3 stand far ahead, so player 2, the rearmost, is on turn twice running. Only the
// turn's number can then tell his late message from one that ends his new visit.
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
  // The puppet stamps what it says with this number, so the next message speaks of the turn that
  // is already over. Taken for the current one, it would end the visit at station 2 and cause a
  // second AnnounceTurn.
  Other().turn = first;
  Other().Say("SendFinDeTourToPlayers", {}, To::Master);
  room.Settle();
  EXPECT_EQ(Turn().Number(), first + 1);
  EXPECT_TRUE(Turn().IsVisiting());
  EXPECT_EQ(Other().Count("AnnounceTurn"), 1);
}

// The pile that player 2 announces lacks its first three souvenirs: he has drawn them but bought
// none. The audit runs once right after he leaves and once after the turn has ended, so the cards
// must be back by the first and not be returned again by the second.
TEST_F(RelayTest, TheMasterFinishesALeaversVisitWithItsCardsBack) {
  BeginAsMaster();
  OtherMovesTo(StationNamed("Echoppe"));
  const int turn = Turn().Number();
  Other().Say("SendShuffledSouvenirCardsToClients",
              {IdsOf({Game().souvenirs.begin() + 3, Game().souvenirs.end()}), "Echoppe"s});
  Other().client.LeaveRoom();
  room.Settle();
  EXPECT_TRUE(Player(2)->isIA);
  EXPECT_NO_THROW(Referee::Audit());
  ASSERT_TRUE(RunUntil([&] { return Turn().Number() == turn + 1; }, 10));
  EXPECT_NO_THROW(Referee::Audit());
}

TEST_F(RelayTest, ALeaverWhoFilledAnInnEndsTheDayAndAtTheLastTheMatch) {
  BeginAsMaster();
  // Puts everybody but the leaver at the inn, so that his arrival fills it, and lets him leave
  // straight after his move. The pile is counted before LayOutMeals takes cards from it; with the
  // unsold meals back, it may be short of one at most.
  const auto leaveAt = [&](Puppet& leaver, const Ref<StationClass>& inn) {
    const size_t meals = Game().repas.size();
    const Ref<PlayerClass> pawn = Player(leaver.client.LocalPlayerId());
    for (const auto& other : Manager().players) {
      if (other != pawn) Put(other, inn);
    }
    Game().LayOutMeals();
    GiveTurnTo(pawn);
    leaver.Say("DeplacerJoueurSurStation_Online", {inn->id});
    leaver.client.LeaveRoom();
    // The computer player in his place walks the rest of the way, and is served at the inn.
    ASSERT_TRUE(RunUntil([] { return Game().savedRepas.empty() && !Turn().IsVisiting(); }));
    room.Settle();
    EXPECT_GE(Game().repas.size(), meals - 1) << "the computer player in his place eats one meal at most";
    EXPECT_NO_THROW(Referee::Audit());
  };
  leaveAt(Other(), StationNamed("Relais"));
  EXPECT_EQ(Manager().idJourney, 2);
  EXPECT_TRUE(Turn().MayMove(Player(2))) << "the last to arrive leaves first";
  // The second round is played on the last day and at the last inn, with the other puppet as the
  // leaver, so the end of the visit leads to the scoring instead of a new day.
  Manager().idJourney = PlayerManager::kLastDay;
  leaveAt(room.puppets.back(), Manager().endRelais);
  EXPECT_TRUE(Interface().IsScored());
}

TEST_F(RelayTest, ALeaverWhoHasThrownACoinDoesNotOfferAgain) {
  BeginAsMaster();
  OtherMovesTo(StationNamed("Temple"));
  Other().Say("SendCoinsTempleToPlayerCollection", {2, 1});
  Other().client.LeaveRoom();
  room.Settle();
  EXPECT_EQ(Player(2)->offrandeTemple, 1);
}

// Players 1 and 3 are behind him, so the computer player offers 2 of his 5 coins and keeps 3.
TEST_F(RelayTest, ALeaverWhoHasNotOfferedGivesACoinForEachPlayerBehindHim) {
  BeginAsMaster();
  OtherMovesTo(StationNamed("Temple"));
  Player(2)->SetPiece(5);
  Other().client.LeaveRoom();
  room.Settle();
  EXPECT_EQ(Player(2)->offrandeTemple, 2);
  EXPECT_EQ(Player(2)->piece(), 3);
}

// The old master leaves after paying the farm's 3 coins but before ending turn 2. This peer
// inherits the role in the middle of the visit and has to end the turn without paying again, which
// would make it 6.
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

// After a computer player's visit a guest's camera goes over the human who moves next, whether the master's
// word of his turn comes before the end of the visit's close view or after it.
class SpectatorTest : public OnlineTest {
 protected:
  // Player 3 goes from station 3 to 6, which leaves player 1 at station 2 as the rearmost and next
  // to move. The parameter is the time between the computer player's arrival and the announcement
  // of turn 3; the camera then has four seconds to get within a distance of 1 of station 2.
  void ExpectLookAtNextHumanWhenToldAfter(float seconds) {
    BeginAsGuest();
    Put(Player(1), Station(2));
    Put(Player(2), Station(4));
    Put(Player(3), Station(3));
    Other().Say("AnnounceTurn", {2, 3});
    room.Settle();
    Other().Say("DeplacerJoueurSurStation_Online", {6});
    Other().Say("IAPlayerArrivedAtStation_ForClients");
    Run(seconds);
    Other().Say("AnnounceTurn", {3, 1});
    Run(4);
    ASSERT_EQ(Turn().Mover(), Player(1));
    const Vec3 target = CameraNewControlsScript::ccs->character->Position();
    EXPECT_LT(glm::distance(target, Station(2)->Object().Position()), 1);
  }
};

TEST_F(SpectatorTest, TheMastersWordBeforeTheCloseViewEnds) {
  ExpectLookAtNextHumanWhenToldAfter(0.5f);
}

TEST_F(SpectatorTest, TheMastersWordAfterTheCloseViewEnds) {
  ExpectLookAtNextHumanWhenToldAfter(5);
}

// All have reached the last inn, yet a guest must not rank by himself: the 10 points are still to
// come from the master. The score is stored only at SendFinDuGameToPlayers, which follows them, so
// it includes them.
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
  // The puppets join the new room, so that the last one knows player 1 there before the game
  // closes; otherwise his absence would prove nothing.
  room.Fill();
  Game().CloseGame();
  room.Settle();
  EXPECT_FALSE(room.puppets.back().client.FindPlayer(1));
}

// The question promises the seat to a computer player, so the others must not wait out the minute kept
// for a lost line.
TEST_F(RelayTest, QuittingTheGameLeavesTheRoomAtOnce) {
  BeginAsGuest();
  // Stands for the window's close button; the step lets the game notice it and open the question.
  Service<Device>().closePressed = true;
  Step();
  Hand(*this).Click("Choices/Quit_Button");
  EXPECT_TRUE(Service<Device>().quitRequested);
  room.Settle();
  EXPECT_FALSE(Other().client.FindPlayer(2));
}

// Nothing is saved online: the question says what leaving costs, whether Esc or the window's button asks.
TEST_F(RelayTest, TheLeaveQuestionSaysThatAComputerTakesTheSeatForGood) {
  BeginAsMaster();
  Hand hand(*this);
  const SceneObject& question = *Interface().quitApplicationPanel;
  for (const bool byWindow : {false, true}) {
    if (byWindow) {
      Service<Device>().closePressed = true;
      Step();
    } else {
      hand.Press(Key::Back);
    }
    ASSERT_TRUE(question.IsActive()) << byWindow;
    EXPECT_EQ(question.Find<Text>("Card/Text")->text, Translate("TextKeys.Pause.QuitWarningOnline"));
    hand.Press(Key::Back);
    EXPECT_FALSE(question.IsActive());
  }
  // Both ways of asking were answered with Back, so the game must neither quit nor have left the
  // room.
  room.Settle();
  EXPECT_FALSE(Service<Device>().quitRequested);
  EXPECT_TRUE(Other().client.FindPlayer(1));
}

// Once the match is scored nobody walks on: a leaver only leaves the room.
TEST_F(RelayTest, OnceTheMatchIsScoredTheLeaveQuestionSaysOnlyThatTheRoomIsLeft) {
  BeginAsGuest();
  for (const auto& player : Manager().players) Put(player, Manager().endRelais);
  Other().Say("GameOver");
  room.Settle();
  ASSERT_TRUE(RunUntil([] { return Interface().IsScored(); }));
  Service<Device>().closePressed = true;
  Step();
  const SceneObject& question = *Interface().quitApplicationPanel;
  ASSERT_TRUE(question.IsActive());
  EXPECT_EQ(question.Find<Text>("Card/Text")->text, Translate("TextKeys.Pause.QuitWarningOver"));
}

// Before the deal nobody takes a leaver's seat: he only gives up his place in the room.
TEST_F(RelayTest, TheLeaveQuestionInTheWaitingRoomSaysOnlyThatTheRoomIsLeft) {
  room.Host(3, 0);
  const SceneObject& question = *Interface().quitApplicationPanel;
  Hand(*this).Press(Key::Back);
  ASSERT_TRUE(question.IsActive());
  EXPECT_EQ(question.Find<Text>("Card/Text")->text, Translate("TextKeys.Pause.QuitWarningRoom"));
  Hand(*this).Press(Key::Back);
  // The deal is where the wording changes: the same panel, opened again, now has to speak of a
  // match in progress.
  room.Deal();
  Service<Device>().closePressed = true;
  Step();
  ASSERT_TRUE(question.IsActive());
  EXPECT_EQ(question.Find<Text>("Card/Text")->text, Translate("TextKeys.Pause.QuitWarningOnline"));
}

TEST_F(RelayTest, AReturnIsAnsweredToTheAskerAlone) {
  BeginAsMaster();
  for (const char* request : {"UpdateCardsDecks", "UpdateCollectionsClients", "UpdatePlayersPosition"}) {
    Other().Say(request, {}, To::Master);
  }
  // Cleared before the requests are delivered, so anything that the second puppet hears from here
  // on would be an answer that was not meant for him.
  room.puppets.back().heard.clear();
  room.Settle();
  EXPECT_EQ(Other().Count("SendCollectionToClients"), 3);
  EXPECT_THAT(room.puppets.back().heard, testing::IsEmpty());
}

// Colours and order are dealt once, and a peer that returns after the board must take the master's.
TEST_F(RelayTest, AReturnAfterTheBoardTakesTheMastersColoursAndOrder) {
  BeginAsMaster();
  ASSERT_TRUE(Game().gameLaunched);
  // Forgets the colours and order heard during the opening, so that the counts below hold only
  // what the request brought: one of each for every player.
  Other().heard.clear();
  Other().Say("UpdatePlayersPosition", {}, To::Master);
  room.Settle();
  const auto players = std::ssize(PlayerManager::pmscript->players);
  EXPECT_EQ(Other().Count("SendPlayerColor"), players);
  EXPECT_EQ(Other().Count("SendPlayerOrder"), players);
}

// The service keeps nothing for one who is away: the master he comes back to may know another turn by
// the number of the one the returning peer played.
TEST_F(RelayTest, AReturnDoesNotReplayATurnThatTheNewMasterNeverHeardOf) {
  BeginAsGuest();
  RoomClient& client = Service<RoomClient>();
  // The master's line dies and this peer takes over the role. It plays player 1's turn to its end,
  // with the others put ahead of player 2, so its turn number moves on without the old master
  // hearing of it.
  room.network.Cut(1);
  ASSERT_TRUE(RunUntil([&] { return Game().IsMasterClient(); }));
  Put(Player(1), Station(5));
  Put(Player(3), Station(6));
  GiveTurnTo(Player(1));
  Turn().MarkMoved();
  Game().SendFinDeTourToPlayers();
  room.Settle();
  ASSERT_TRUE(Turn().MayMove(Player(2)));
  // Cut before the move, so the move is made on this screen only and never reaches the room.
  room.network.Cut(0);
  ASSERT_TRUE(Manager().DeplacerJoueurSurStation(Station(1)));
  ASSERT_TRUE(RunUntil([&] { return !client.InRoom(); }));
  Run(1);
  room.network.Mend(1);
  Other().client.Reconnect();
  room.Settle();
  Other().client.RejoinRoom(client.CurrentRoom().name);
  ASSERT_TRUE(RunUntil([&] { return Other().client.IsMasterClient(); }));
  Other().heard.clear();
  room.network.Mend(0);
  ASSERT_TRUE(RunUntil([&] { return Other().Count("AskForTurnState") > 0; }));
  EXPECT_EQ(Other().Count("DeplacerJoueurSurStation_Online"), 0);
}

// The thousand requests are queued without a Settle in between, so they reach the master in one
// burst. Answering them must not get him cut off from the service.
TEST_F(RelayTest, AFloodOfRequestsDoesNotCostTheMasterHisPlace) {
  BeginAsMaster();
  for (int i = 0; i < 1000; ++i) Other().Say("UpdateCardsDecks", {}, To::Master);
  room.Settle();
  EXPECT_TRUE(Game().IsMasterClient());
}

// The loss is found some time after the cut, and the minute of waiting starts from there: at 60
// seconds the panel is still up, and by 70 the menu is open.
TEST_F(RelayTest, APeerThatStaysCutOffGoesBackToTheMenuAfterAMinute) {
  BeginAsGuest();
  room.network.Cut(0);
  Run(60);
  EXPECT_TRUE(Game().reconnectingToServerPanel->IsActive());
  Run(10);
  EXPECT_EQ(GetWorld().SceneName(), "menu");
}

TEST_F(RelayTest, ACutOffPeerCanLeaveForTheMenuWithoutWaiting) {
  BeginAsGuest();
  room.network.Cut(0);
  ASSERT_TRUE(RunUntil([&] { return Game().reconnectingToServerPanel->IsActive(); }, 10));
  Hand(*this).Click("ReconnectingToServer_Panel/Panel/Button_Menu");
  EXPECT_TRUE(RunUntil([&] { return GetWorld().SceneName() == "menu"; }, 10));
}

TEST_F(RelayTest, APeerThatComesBackTooLateIsToldThatHisPlaceIsGone) {
  BeginAsGuest();
  // With its messages held back, the game does not give up by itself during the 70 seconds. The
  // line is mended before they run again, so it returns to a room that no longer keeps its place
  // and has to say so, instead of trying on.
  Service<RoomClient>().SetMessageQueueRunning(false);
  room.network.Cut(0);
  Run(70);
  room.network.Mend(0);
  Service<RoomClient>().SetMessageQueueRunning(true);
  Run(2);
  EXPECT_TRUE(Game().noRoomPanel->IsActive());
  EXPECT_FALSE(Game().reconnectingToServerPanel->IsActive());
}

// The choice of a meal and the end of the visit both come after the last arrival, and each could
// clear the table. One reset and a pile just one card short show that the unsold meals went back a
// single time, and the number shows that only one turn was ended.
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
