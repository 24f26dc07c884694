/*
 * Plays visits to the souvenir shop and to the legendary shop through simulated clicks, then
 * compares the purse, the collection and the pile with worked sums. Prices are written on the
 * front cards of the pile before the shop opens, so the cost at a spot is known in advance. A
 * first click on a souvenir selects it and a second one buys it, which is why purchases go through
 * ClickTwice. Spots count from 1 while the dealt cards count from 0, so spot 1 holds offer[0].
 */
#include <fmt/format.h>

#include "Scripts/_Game/CloseUpPaths.h"
#include "Scripts/_Game/ItemLegendaireScript.h"
#include "Scripts/_Game/LegendaryShopManager.h"
#include "Stations/CloseUpTest.h"

namespace {

class ShopTest : public CloseUpTest {
 protected:
  static std::string Spot(int number) { return fmt::format("Souvenir{}/Objet", number); }
  static Ref<SceneObject> Sign(int number) {
    return FindObject(fmt::format("Souvenir{}/Panneauprix/Souvenir_Canvas", number));
  }

  // The prices must be set before Enter, because the shop deals its spots from the front of the
  // pile: prices[0] becomes the cost at spot 1. The pile needs at least three cards.
  void EnterWithPrices(std::array<int, 3> prices) {
    for (size_t i = 0; i < prices.size(); ++i) Game().souvenirs[i]->cout = prices[i];
    Enter("Echoppe");
  }

  // A refused purchase is not reported here; it shows as an unchanged purse.
  int PurseAfterBuying(int spot) {
    ClickTwice(Spot(spot));
    return me->piece();
  }
};

TEST_F(ShopTest, UnsoldSouvenirsGoBackAndCannotBeBoughtAsTheSceneCloses) {
  Begin();
  me->SetPiece(3);
  // Counted before the shop deals, so the final size must be one lower: the bought card leaves and
  // the two unsold ones return.
  const size_t pile = Game().souvenirs.size();
  EnterWithPrices({2, 2, 1});
  const Cards offer = Game().selectedCards;
  // With 3 coins the first souvenir at 2 leaves 1, which cannot pay for the second at 2, so the
  // merchant apologises and the purse stays at 1.
  EXPECT_EQ(PurseAfterBuying(1), 1);
  EXPECT_EQ(PurseAfterBuying(2), 1);
  EXPECT_EQ(LineAt(Interface().sceneShop, CloseUpPaths::kMerchantSpeech), "TextKeys.MainScene.MarchandSorry");

  // The remaining coin would cover this souvenir at 1. It is selected here, so the click after
  // leaving would be the one that buys it if the closing scene still listened.
  hand.Click(Spot(3));
  ClickTwice("CanvasSceneEchoppe/Leave_Button");
  hand.Click(Spot(3));
  ExpectOneHandOver();
  EXPECT_EQ(me->collection, Cards{offer[0]});
  ASSERT_EQ(Game().souvenirs.size(), pile - 1);
  EXPECT_THAT(Cards(Game().souvenirs.end() - 2, Game().souvenirs.end()),
              testing::UnorderedElementsAre(offer[1], offer[2]));
}

// The first souvenir costs 3 but takes 1 coin, so 3 becomes 2; the second takes its full price of
// 2. Until the first purchase, the waived coin on another sign is drawn partly transparent.
TEST_F(ShopTest, OrlevantPaysOneCoinForHisFirstSouvenirOnly) {
  Begin("Orlevant");
  me->SetPiece(3);
  EnterWithPrices({3, 2, 1});
  const Ref<Image> waived = Sign(2)->Find<Image>("Souvenir_Price/coin1");
  EXPECT_LT(waived->color.a, 1);
  EXPECT_EQ(PurseAfterBuying(1), 2);
  EXPECT_EQ(waived->color.a, 1);
  EXPECT_EQ(PurseAfterBuying(2), 0);
}

// What is due is the basket's total less its cheapest item, minus what was already paid. Prices 2
// and 3 make 5 - 2 = 3, of which 2 is paid, so the second purchase takes 1. Adding the item at 1
// makes 6 - 1 = 5, so 2 more coins are needed.
TEST_F(ShopTest, LunedrixGetsTheCheapestOfHerBasketFree) {
  Begin("Lunedrix");
  me->SetPiece(4);
  EnterWithPrices({2, 3, 1});
  EXPECT_EQ(PurseAfterBuying(1), 2);
  EXPECT_EQ(PurseAfterBuying(2), 1);
  EXPECT_EQ(PurseAfterBuying(3), 1);  // the basket would rise from 3 to 5
  me->SetPiece(2);
  EXPECT_EQ(PurseAfterBuying(3), 0);
  EXPECT_EQ(me->collection.size(), 3u);
}

TEST_F(ShopTest, ThePreviewIsWhatThePurchaseScores) {
  Begin();
  for (const char* held : {"Tea Caddy", "Straw Hat", "Folding Fan"}) Give(me, held);
  for (const char* offered : {"Silk Sash", "Honey Jar", "Fox Mask"}) Stack(offered);
  EnterWithPrices({1, 1, 1});
  for (const auto& [spot, points] : {std::pair{1, 7}, {2, 1}, {3, 3}}) {
    // Read anew for each spot, since a souvenir's worth depends on what is already held: the same
    // visit yields 7, then 1, then 3.
    const int before = me->pointDeVictoire();
    hand.Click(Spot(spot));
    EXPECT_EQ(Sign(spot)->Find<Text>("Souvenir_Name/cartouche_PV_img/PV_Text")->text,
              fmt::format("+{}", points));
    hand.Click(Spot(spot));
    EXPECT_EQ(me->pointDeVictoire() - before, points);
  }
  EXPECT_EQ(FindObject("Famille_Nourriture_Image/FondText/Text")->Get<Text>()->text, "2");
}

TEST_F(ShopTest, APriceSignAnswersOnlyOnceItsSouvenirIsSelected) {
  Begin();
  me->SetPiece(5);
  EnterWithPrices({1, 1, 1});
  const auto sign = [](int spot) { return FindObject(fmt::format("Souvenir{}/Panneauprix", spot)); };
  EXPECT_FALSE(hand.TryClick(sign(1)));
  EXPECT_FALSE(hand.TryClick(sign(2)));

  hand.Click(Spot(2));
  hand.Click(sign(2));
  EXPECT_EQ(me->collection.size(), 1u);
  hand.Click(Spot(1));
  hand.Click("CanvasSceneEchoppe/Leave_Button");
  ExpectOneHandOver();

  // A sign left answering at the last visit starts the next one asleep.
  ASSERT_TRUE(Move(me, StationNamed("Echoppe", me->idStationOccupied)));
  AwaitOpening();
  EXPECT_FALSE(hand.TryClick(sign(1)));
  EXPECT_EQ(me->collection.size(), 1u);
}

TEST_F(ShopTest, AShortPileHidesTheEmptySpotsAndANewVisitRefillsTheRest) {
  Begin();
  EnterWithPrices({1, 1, 1});
  PurseAfterBuying(1);
  hand.Click("CanvasSceneEchoppe/Leave_Button");
  ExpectOneHandOver();

  // One card is left for the second visit, so spot 2 has nothing to show and must be hidden.
  Game().souvenirs.resize(1);
  ASSERT_TRUE(Move(me, StationNamed("Echoppe", me->idStationOccupied)));
  AwaitOpening();
  EXPECT_FALSE(TryFindObject(Spot(2)));
  EXPECT_EQ(FindObject(Spot(1))->ChildCount(), 1u);
  PurseAfterBuying(1);
  EXPECT_EQ(me->collection.size(), 2u);
}

TEST_F(ShopTest, ALegendarySouvenirIsBoughtOnASecondTapAndTakesItsSignWithTheLastOfItsPair) {
  Begin("Brevanco", true);
  Enter("Echoppe");
  // With this flag set, leaving the shop opens the legendary shop instead of ending the turn,
  // hence the wait for an opening rather than for a hand-over.
  me->isHealthAmuletActivated = true;
  hand.Click("CanvasSceneEchoppe/Leave_Button");
  AwaitOpening();
  LegendaryShopManager& shop = *LegendaryShopManager::lsm;
  ItemLegendaireScript& first = *shop.itemLegendaireScript.at(0);
  ItemLegendaireScript& twin = *first.objetJumeau->Get<ItemLegendaireScript>();
  const Ref<SceneObject> sign = first.panneauName->Parent()->Parent();

  // Selecting one twin deselects the other, and the second tap on the first is a purchase that an
  // empty purse refuses.
  me->SetPiece(0);
  twin.SelectItem();
  first.SelectItem();
  first.SelectItem();
  EXPECT_FALSE(twin.isSelected);
  EXPECT_FALSE(first.haveBeenBought);

  me->SetPiece(20);
  // A single tap is enough here because the refused purchase left the item selected.
  first.SelectItem();
  EXPECT_TRUE(me->Holds(first.cardAttributed->nom));
  EXPECT_TRUE(sign->IsActive());
  for (const Ref<ItemLegendaireScript>& item : shop.itemLegendaireScript) {
    // Two taps at most, one to select and one to buy; items already bought are skipped.
    for (int tap = 0; tap < 2 && !item->haveBeenBought; ++tap) item->SelectItem();
  }
  EXPECT_FALSE(sign->IsActive());
  shop.SetupLegendaryShop();
  EXPECT_TRUE(shop.soldOutPanel->IsActive());
}

TEST_F(ShopTest, TheFamiliesButtonShowsAndHidesTheCountersAndEscOrTheirCloseHidesThem) {
  Begin();
  Enter("Echoppe");
  const Ref<SceneObject> counters = Interface().portraitJoueur_Panel->Find("EchoppeInfos_Panel");
  for (int press = 0; press < 2; ++press) {
    const bool wasShown = counters->IsActive();
    hand.Click("Families_Button");
    EXPECT_NE(counters->IsActive(), wasShown);
  }
  for (const bool byEsc : {true, false}) {
    if (!counters->IsActive()) hand.Click("Families_Button");
    Run(0.5f);
    ASSERT_TRUE(counters->IsActive());
    if (byEsc) hand.Press(Key::Back);
    if (!byEsc) hand.Click("EchoppeInfos_Panel/Panel/Close_Button");
    Run(0.5f);
    EXPECT_FALSE(counters->IsActive()) << (byEsc ? "Esc" : "the close button");
    // Esc must be used up by the counters and not also open the quit panel.
    EXPECT_FALSE(Interface().quitApplicationPanel->IsActive());
  }
}

}  // namespace
