// The receivers that no peer of this version sends to, reached over the network all the same.

#include "Online/OnlineTest.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/TimerScript.h"

namespace {

using namespace std::string_literals;

class SpareReceiversTest : public OnlineTest {
 protected:
  // Entries without an effect only prove that the message was not dropped.
  struct Case {
    const char* name;
    std::vector<Argument> arguments = {};
    std::function<bool()> effect = {};  // false before the message, true after it
  };

  // The cases share one game and run in order, so each effect starts from what the entries above
  // left behind. An effect that already holds before its message fails the test, since it could
  // not show that the message did anything.
  void Try(const std::vector<Case>& cases) {
    for (const auto& [name, arguments, effect] : cases) {
      EXPECT_FALSE(effect && effect()) << name;
      Other().Say(name, arguments);
      room.Settle();
      EXPECT_FALSE(Logged("Dropped "s + name)) << name;
      EXPECT_TRUE(!effect || effect()) << name;
    }
  }

  // The ids are captured by value because the returned check outlives this call. Order and length
  // count as well as content.
  static std::function<bool()> TableIs(std::vector<int> ids) {
    return [ids] { return IdsOf(Game().savedRepas) == ids; };
  }

  // The purse is the exact balance after the message, not the price paid, so earlier purchases in
  // the same list count towards it.
  static std::function<bool()> Gets(int id, std::string card, int purse) {
    return [=] { return Player(id)->Holds(card) && Player(id)->piece() == purse; };
  }
};

TEST_F(SpareReceiversTest, CardsAndMeals) {
  BeginAsGuest();
  // Both start with 5. Player 1 still has 5 after Plum Wine and 4 from Tea Caddy on; player 2
  // falls to 3 with Crisp Prawns and is still at 3 after the spring.
  for (int id : {1, 2}) Player(id)->SetPiece(5);
  Player(1)->niveauPanoramaMer = 5;
  const std::string samurai = Game().FindCard(401, "Rencontre")->nom;
  const std::string spring = Game().sourceschaudes.front()->nom;
  // The table carries over between entries: 201 is left out of the first one, Crab Claws adds 128,
  // Sea Bream takes 123 away, and EffacerRepas empties what remains.
  Try({
      {"UpdateSouvenirsCards", {std::vector{124, 201, 123}}, TableIs({124, 123})},
      {"EnvoyerRepas", {14, "Relais"s, 1, "Crab Claws"s}, TableIs({124, 123, 128})},
      {"ValiderRepasQuillon", {1, "Sea Bream"s}, TableIs({124, 128})},
      {"ValiderAchatEchoppe", {2, "Crisp Prawns"s}, Gets(2, "Crisp Prawns", 3)},
      {"EffacerRepas", {}, TableIs({})},
      {"EnvoyerObjetShokunin", {1, "Plum Wine"s}, Gets(1, "Plum Wine", 5)},
      {"EnvoyerItemOrlevant", {1, "Tea Caddy"s}, Gets(1, "Tea Caddy", 4)},
      {"EnvoyerOstranePouvoir", {1, samurai}, Gets(1, samurai, 4)},
      {"EnvoyerRencontreTamberlo", {1, SeaGuide()->nom}, Gets(1, SeaGuide()->nom, 4)},
      {"ExecuterDeplacementSurStation", {5, ""s, 2, spring}, Gets(2, spring, 3)},
  });
  EXPECT_FALSE(Interface().annaibito_Panel->IsActive()) << "that choice is another player's";
}

TEST_F(SpareReceiversTest, MovesAndTheBoard) {
  BeginAsGuest();
  const Ref<StationClass> temple = StationNamed("Temple");
  // The move comes first because the entries below need player 1 at the temple. The cleaning entry
  // also needs the temple popped beforehand, or its effect would already be true.
  Try({
      {"DeplacerUnJoueur", {temple->id}, [&] { return Player(1)->stationActuelle == temple; }},
      {"ValiderOffrandeTemple", {1, 2}, [] { return Player(1)->offrandeTemple == 2; }},
      {"CleanStationAfterTurn", {}, [&] { return !temple->isPopped; }},
      {"ExecuterDeplacementSurTemple", {temple->id, 2}},
      {"AfficherRepasRestant", {14, 2}},
      {"RefreshWhoPlays"},
      {"MoveToPathJourneyClients"},
      {"AddPanorama",
       {2, "Mer"s},
       [] { return CameraNewControlsScript::ccs->closeUp != CameraNewControlsScript::CloseUp::None; }},
  });
  // This needs a Try of its own: the players have to be put on the last relay between the other
  // messages and GameOver.
  for (const auto& player : Manager().players) Put(player, Manager().endRelais);
  Try({{"GameOver", {}, [] { return Interface().IsScored(); }}});
}

TEST_F(SpareReceiversTest, TheRoom) {
  room.Join();
  // The reconnection undoes what the failed connection did, so it can only follow it.
  // EndGameTwoPlayers stays last because it takes player 2 out of the room.
  Try({
      {"IfPlayerConnectionFailed",
       {},
       [] { return TimerScript::tm->pause && Game().someoneIsDisconnected->IsActive(); }},
      {"IfPlayerReconnectedInTime",
       {},
       [] { return !TimerScript::tm->pause && !Game().someoneIsDisconnected->IsActive(); }},
      {"SendHowManyAIToClients", {0}},
      {"SendCharacterToPlayer", {1, "Brevanco"s, "Ostrane"s}},
      {"SendCharacterToPlayer", {2, "Vadrel"s, "Quillon"s}},
      {"AddVoyageurNeutreOnline", {}, [] { return Manager().anyNeutrePlayer; }},
      {"EndGameTwoPlayers",
       {},
       [&] { return Interface().masterClientQuit_Panel->IsActive() && !Other().client.FindPlayer(2); }},
  });
}

TEST_F(SpareReceiversTest, ASynchronisationAsksTheMasterAfterItsDelay) {
  BeginAsGuest();
  Try({{"SynchronisationAvecMasterClient", {1.f}}});
  // The message has been received by now, but its one-second delay is still running. The 1.5
  // seconds below carry the game past it, and exactly one request must go out.
  EXPECT_EQ(Other().Count("UpdatePlayersPosition"), 0);
  Run(1.5f);
  EXPECT_EQ(Other().Count("UpdatePlayersPosition"), 1);
}

}  // namespace
