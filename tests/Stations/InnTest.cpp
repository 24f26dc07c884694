#include "Scripts/_Game/CloseUpPaths.h"
#include "Stations/CloseUpTest.h"

namespace {

class InnTest : public CloseUpTest {
 protected:
  static std::string CookLine() { return LineAt(Interface().sceneRelais, CloseUpPaths::kCookSpeech); }

  void EnterWith(const std::string& firstMeal) {
    Stack(firstMeal);
    Enter("Relais");
  }

  void ArriveLast() {
    Put(Player(2), StationNamed("Relais"));
    Put(Player(3), StationNamed("Relais"));
    Stack("Rice Balls");
    Game().LayOutMeals();
    Enter("Relais");
  }
};

TEST_F(InnTest, ASecondTapEatsAndTheClosingSceneSellsNothingMore) {
  Begin();
  EnterWith("Glazed Eel");
  hand.Click("Table/PositionRepas2");
  hand.Click("Table/PositionRepas1");
  EXPECT_TRUE(me->collection.empty());
  hand.Click("Table/PositionRepas1");
  ClickTwice("Table/PositionRepas2");
  Interface().QuitRelais(nullptr);
  Interface().QuitRelais(nullptr);

  ExpectOneHandOver();
  EXPECT_EQ(me->collection.size(), 1u);
  EXPECT_EQ(me->piece(), 4);
  EXPECT_EQ(Game().savedRepas.size(), 3u);
}

TEST_F(InnTest, TheCookSaysWhyHeRefuses) {
  Begin();
  me->SetPiece(2);
  EnterWith("Glazed Eel");
  ClickTwice("Table/PositionRepas1");
  EXPECT_EQ(CookLine(), "TextKeys.MainScene.CuistotCantBuy");

  me->SetPiece(9);
  me->collection.push_back(Game().savedRepas[0]);
  ClickTwice("Table/PositionRepas1");
  EXPECT_EQ(CookLine(), "TextKeys.MainScene.CuistotCantEat");
  EXPECT_EQ(me->piece(), 9);
  EXPECT_TRUE(Turn().IsVisiting());
}

TEST_F(InnTest, VadrelEatsForACoinLess) {
  Begin("Vadrel");
  me->SetPiece(2);
  EnterWith("Glazed Eel");
  ClickTwice("Table/PositionRepas1");
  EXPECT_TRUE(me->Holds("Glazed Eel"));
  EXPECT_EQ(me->piece(), 0);
}

TEST_F(InnTest, HospitalityFeedsAnEmptyPurse) {
  Begin("Brevanco", true);
  me->SetPiece(0);
  EnterWith("Glazed Eel");
  me->isHospitalityAmuletActivated = true;
  ClickTwice("Table/PositionRepas1");
  EXPECT_TRUE(me->Holds("Glazed Eel"));
}

TEST_F(InnTest, TheLastToArriveClearsTheTableEvenWithoutEating) {
  Begin();
  ArriveLast();
  const Cards table = Game().savedRepas;
  hand.Click("CanvasSceneRelais/Leave_Button");
  hand.Click("QuitRelais_Panel/Card/Stay_Button");
  EXPECT_TRUE(Turn().IsVisiting());
  hand.Click("CanvasSceneRelais/Leave_Button");
  hand.Click("QuitRelais_Panel/Card/Confirm_Button");

  ExpectOneHandOver();
  EXPECT_TRUE(Game().savedRepas.empty());
  EXPECT_EQ(Cards(Game().repas.end() - 4, Game().repas.end()), table);
}

TEST_F(InnTest, TheNeutralTravellerTakesAMealOffTheTableAndLosesNone) {
  Start({.humans = 2, .computers = 0, .traveller = "Tolvering"});
  const size_t meals = Game().repas.size();
  me = Player(3);
  Put(Player(1), StationNamed("Relais"));
  Put(Player(2), StationNamed("Relais"));
  Game().LayOutMeals();
  Enter("Relais");
  ClickTwice("Table/PositionRepas2");

  ExpectOneHandOver();
  EXPECT_TRUE(me->collection.empty());
  EXPECT_EQ(Game().repas.size(), meals);
}

TEST_F(InnTest, ALeaveBeforeTheSceneHasOpenedNeverOpensIt) {
  Begin();
  ASSERT_TRUE(Move(me, StationNamed("Relais")));
  visit = Turn().Number();
  Run(1);
  Interface().StartRoutine(Board().HideRelais());
  ExpectOneHandOver();
  EXPECT_FALSE(Board().isInStationEffect);
}

}  // namespace
