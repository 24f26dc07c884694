#include "Expansion/ExpansionTest.h"
#include "Platform/Physics/Collider.h"

namespace {

class PurchasesTest : public ExpansionTest {
 protected:
  void EnterLegendaryShop() {
    GiveAmulet("Health");
    Enter("Echoppe");
    Use("Health");
    Board().StartRoutine(Board().HideEchoppe());
    AwaitScene();
  }

  void ExpectOneHandOver() {
    const int turn = Turn().Number();
    Board().QuitPurchaseScene();
    ASSERT_TRUE(RunUntilNextTurn());
    Run(0.9f);
    EXPECT_EQ(Turn().Number(), turn + 1);
    EXPECT_FALSE(Interface().sceneAmulet->IsActive() || Interface().sceneCalligraphy->IsActive() ||
                 Interface().sceneLegendaryShop->IsActive());
    EXPECT_FALSE(FindObject("Black_Background")->Get<Collider>()->IsEnabled());
  }
};

TEST_F(PurchasesTest, OrdinaryStationsWorkAndHandOverWithTheExpansion) {
  StartAs();
  Human()->SetPiece(0);
  for (const char* station : {"Source Chaude", "Ferme"}) {
    Walk(station);
    ASSERT_TRUE(RunUntilNextTurn()) << station;
  }
  EXPECT_EQ(Human()->piece(), 3);
  EXPECT_GE(Human()->pointDeVictoire(), 2);
}

TEST_F(PurchasesTest, AnAnnexRisesBesideTheSelectedStation) {
  StartAs();
  const Ref<StationClass> shop = StationNamed("Echoppe");
  const Ref<SceneObject> annex = shop->Object().Find("Annexe_Wendlecott/Annexe/Batiment_Annexe");
  const Mat4 sunk = annex->Matrix();
  shop->SelectStation();
  Run(2);
  EXPECT_NE(annex->Matrix(), sunk);
}

TEST_F(PurchasesTest, PeylTakesACalligraphyEvenWithAnEmptyPurse) {
  StartAs("Peyl");
  Stack("Samurai");
  Human()->SetPiece(0);
  Enter("Rencontre");
  hand.Click("Peyl_Panel/Close_Button");
  Board().StartRoutine(Board().HideRencontre());
  hand.Click("Patience - Button");
  hand.Click("Dialogue_Fond/Buy_Button");
  EXPECT_TRUE(Human()->Holds("Patience"));
  EXPECT_FALSE(Interface().CheckIfCalligraphyAvailable("Patience"));
  ExpectOneHandOver();
}

TEST_F(PurchasesTest, TolveringsAmuletCannotBeUsedOnTheTurnItIsBought) {
  StartAs("Tolvering");
  Enter("Temple");
  Board().StartRoutine(Board().HideTemple());
  const int coins = Human()->piece();
  hand.Click("Friendship - Button");
  hand.Click("Description_Fond/Buy_Button");
  EXPECT_EQ(Human()->piece(), coins - Card("Friendship")->cout);
  EXPECT_TRUE(TryFindObject("Friendship - Button/Owner_Fond"));
  Interface().amuletSelected = "Friendship";
  Interface().UseAmulet();
  EXPECT_FALSE(Human()->isFriendshipAmuletActivated);

  hand.Click("Footer/Leave_Button");
  Interface().SelectAmuletItem("Fortune");
  Interface().BuyAmuletItem();
  EXPECT_FALSE(Human()->Holds("Fortune"));
  ExpectOneHandOver();
  Use("Friendship");
  EXPECT_TRUE(Human()->isFriendshipAmuletActivated);
}

TEST_F(PurchasesTest, TheLegendaryShopSellsOnlyWhatIsLeftAndCanBePaidFor) {
  StartAs();
  MyExtensions::RemoveFirst(Game().souvenirslegendaires, Give(Player(2), "Shodo"));
  EnterLegendaryShop();
  Human()->SetPiece(2);
  hand.Click("Shodo - Button");
  EXPECT_FALSE(Interface().buyLegendaryItemButton->IsActive() || TryFindObject("Shelf1/Shodo"));

  hand.Click("Murasame - Button");
  EXPECT_TRUE(TryFindObject("Buy_Button/Cost3"));
  hand.Click("Description_Fond/Buy_Button");
  EXPECT_FALSE(Human()->Holds("Murasame"));
  EXPECT_TRUE(TryFindObject("CanvasSceneLegendaryShop/Notice"));

  for (int tap = 0; tap < 2; ++tap) hand.Click("Jade Turtle - Button");
  EXPECT_TRUE(Human()->Holds("Jade Turtle"));
  EXPECT_EQ(Human()->piece(), 0);
  hand.Click("Footer/Leave_Button");
  ExpectOneHandOver();
}

}  // namespace
