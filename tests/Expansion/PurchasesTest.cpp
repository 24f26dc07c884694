/*
 * Plays stations and purchases in a match with the expansion. The amulet, calligraphy and
 * legendary shops open on leaving an ordinary station's scene, and an item is chosen first and
 * bought second. The tests compare cards, coins and buttons, and those that end in such a shop
 * without a layout to check also make sure that leaving it passes the turn on exactly once.
 */
#include "Expansion/ExpansionTest.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Scene/Device.h"
#include "Platform/Ui/UiEvents.h"
#include "Scripts/_Game/ItemLegendaireScript.h"
#include "Scripts/_Game/LegendaryShopManager.h"

namespace {

class PurchasesTest : public ExpansionTest {
 protected:
  // The health amulet has to be used while the ordinary shop is still open; hiding that shop then
  // leads into the legendary one, which is the second scene awaited.
  void EnterLegendaryShop() {
    GiveAmulet("Health");
    Enter("Echoppe");
    Use("Health");
    Board().StartRoutine(Board().HideEchoppe());
    AwaitScene();
  }

  // Leaves the shop and requires the turn number to rise by exactly one. The 0.9 seconds after the
  // hand-over give a second, unwanted one time to show itself.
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
  // The purse started empty, so the farm's 3 coins are the whole sum and show that it paid only
  // once.
  EXPECT_EQ(Human()->piece(), 3);
  EXPECT_GE(Human()->pointDeVictoire(), 2);
}

TEST_F(PurchasesTest, AnAnnexRisesBesideTheSelectedStation) {
  StartAs();
  const Ref<StationClass> shop = StationNamed("Echoppe");
  const Ref<SceneObject> annex = shop->Object().Find("Annexe_Wendlecott/Annexe/Batiment_Annexe");
  // The whole matrix is kept, so the check holds whichever part of the transform raises the annex.
  const Mat4 sunk = annex->Matrix();
  shop->SelectStation();
  Run(2);
  EXPECT_NE(annex->Matrix(), sunk);
}

TEST_F(PurchasesTest, PeylTakesACalligraphyEvenWithAnEmptyPurse) {
  StartAs("Peyl");
  Stack("Samurai");
  // Without a coin, the purchase can succeed only if Peyl pays nothing for it. The calligraphy
  // must then no longer be on offer.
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
  // Tried within the turn of the purchase, the amulet must be refused; the same amulet works at
  // the end of the test, after the hand-over.
  Interface().amuletSelected = "Friendship";
  Interface().UseAmulet();
  EXPECT_FALSE(Human()->isFriendshipAmuletActivated);

  hand.Click("Footer/Leave_Button");
  // Once the player has left, the shop must not sell any more, even when choice and purchase are
  // called directly.
  Interface().SelectAmuletItem("Fortune");
  Interface().BuyAmuletItem();
  EXPECT_FALSE(Human()->Holds("Fortune"));
  ExpectOneHandOver();
  Use("Friendship");
  EXPECT_TRUE(Human()->isFriendshipAmuletActivated);
}

TEST_F(PurchasesTest, TheLegendaryShopSellsOnlyWhatIsLeftAndCanBePaidFor) {
  StartAs();
  // Given to Player 2 and taken out of the stock, this item is already sold when the shop opens.
  // Its button can still be clicked, but the shelf is empty and nothing can be bought.
  MyExtensions::RemoveFirst(Game().souvenirslegendaires, Give(Player(2), "Shodo"));
  EnterLegendaryShop();
  // Two coins fall short of Murasame's 3 but pay for Jade Turtle, which leaves 0. The refused
  // purchase must therefore cost nothing.
  Human()->SetPiece(2);
  hand.Click("Shodo - Button");
  EXPECT_FALSE(Interface().buyLegendaryItemButton->IsActive() || TryFindObject("Shelf1/Shodo"));

  hand.Click("Murasame - Button");
  EXPECT_TRUE(TryFindObject("Buy_Button/Cost3"));
  hand.Click("Description_Fond/Buy_Button");
  EXPECT_FALSE(Human()->Holds("Murasame"));
  EXPECT_TRUE(TryFindObject("CanvasSceneLegendaryShop/Notice"));

  // A second click on the chosen item buys it, without the Buy button.
  for (int tap = 0; tap < 2; ++tap) hand.Click("Jade Turtle - Button");
  EXPECT_TRUE(Human()->Holds("Jade Turtle"));
  EXPECT_EQ(Human()->piece(), 0);
  hand.Click("Footer/Leave_Button");
  ExpectOneHandOver();
}

// Two treasures share a sign; it hangs under the one that is chosen, and stays whole on a 4:3 screen.
TEST_F(PurchasesTest, TheNameSignHangsUnderTheChosenTreasure) {
  // Set before the match starts, so that the interface is laid out for this narrower screen from
  // the beginning.
  Service<Device>().screenSize = {1024, 768};
  StartAs();
  EnterLegendaryShop();
  const auto& items = LegendaryShopManager::lsm->itemLegendaireScript;
  const auto middleOf = [](const std::string& name) {
    return UiEvents::ScreenRect(*FindObject(name + " - Button")).value().Center().x;
  };
  for (const Ref<ItemLegendaireScript>& chosen : {items.front(), items[1], items.back()}) {
    const std::string name = chosen->cardAttributed->nom;
    hand.Click(name + " - Button");
    const Rect sign = UiEvents::ScreenRect(*chosen->panneauName->Parent()).value();
    EXPECT_GE(sign.min.x, 0) << name;
    EXPECT_LE(sign.max.x, 1024) << name;
    // Picks the treasure whose button is closest to the sign's middle along x. It must be the
    // chosen one and not the neighbour that shares the sign.
    const auto nearest = std::ranges::min(items, {}, [&](const Ref<ItemLegendaireScript>& item) {
      return std::abs(middleOf(item->cardAttributed->nom) - sign.Center().x);
    });
    EXPECT_EQ(nearest->cardAttributed->nom, name);
  }
}

}  // namespace
