/*
 * Covers temple offerings, encounters with their rewards, and the burst of items from a generator.
 * The temple tests offer coins by click, swipe, list or direct call and compare the total given
 * with what remains of the 7 coins the player starts with. The encounter tests first bring a
 * chosen card to the front of the pile, then follow its reward to the hand-over, in some cases
 * through a panorama. Repeated presses are made on purpose, as a reward or an offering must count
 * once.
 */
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/Localization.h"
#include "Scripts/_Game/ItemsGeneratorScript.h"
#include "Stations/CloseUpTest.h"

namespace {

using TempleTest = CloseUpTest;
using RewardsTest = CloseUpTest;

TEST_F(TempleTest, OneCoinMustBeOfferedAndThreeAtMost) {
  Begin();
  Enter("Temple");
  // Leaving before a coin is offered is refused with a line from the Miko, so the visit goes on
  // and the coins can still be thrown.
  hand.Click("CanvasSceneTemple/Leave_Button");
  EXPECT_EQ(LineAt(FindObject("Rencontre_Miko"), "Canvas/Dialogue_Panel/BulleDialogue_Image/Text"),
            "TextKeys.MainScene.MikoHaveToDonateTemple");
  for (const char* coin : {"Pieces/Coin1", "Pieces/Coin2", "Pieces/Coin3"}) hand.Click(coin);
  Run(1.5f);
  // After three coins, whatever is left on the table must no longer answer, even though the purse
  // still holds 4.
  for (const Ref<SceneObject>& coin : FindObject("Pieces")->Children()) EXPECT_FALSE(hand.TryClick(coin));
  EXPECT_EQ(FindObject("DonatorImage1/Text")->Get<Text>()->text, "3");

  ClickTwice("CanvasSceneTemple/Leave_Button");
  ExpectOneHandOver();
  EXPECT_EQ(me->offrandeTemple, 3);
  EXPECT_EQ(me->pointDeVictoire(), 3);
  EXPECT_EQ(me->piece(), 4);
}

TEST_F(TempleTest, ASwipeThrowsACoinAndThePurseLimitsThem) {
  Begin();
  me->SetPiece(2);
  Enter("Temple");
  // Two coins in the purse on entry lay out two on the table, so the third is absent.
  EXPECT_FALSE(TryFindObject("Pieces/Coin3"));
  const Vec2 coin = Hand::Reach(FindObject("Pieces/Coin1")).value();
  // An upward drag that starts on the coin counts as an offering, with no separate click.
  hand.Drag(coin, coin + Vec2(0, 240), 8);
  EXPECT_EQ(me->offrandeTemple, 1);
}

TEST_F(TempleTest, AnEmptyPurseIsNotHeldForAnOffering) {
  Begin();
  Enter("Temple");
  // Emptied after entry, when the coins are already laid out. The click must then offer nothing,
  // and the rule of at least one coin must not keep a player who cannot pay.
  me->SetPiece(0);
  hand.Click("Pieces/Coin1");
  hand.Click("CanvasSceneTemple/Leave_Button");
  ExpectOneHandOver();
  EXPECT_EQ(me->offrandeTemple, 0);
}

TEST_F(TempleTest, AnOfferingAtOnceIsCheckedAgainstThePurse) {
  Begin();
  me->SetPiece(2);
  Enter("Temple");
  // With 2 coins, 0 is below the minimum, 3 is more than the purse holds, and 4 exceeds both the
  // purse and the limit of three.
  for (int coins : {0, 3, 4}) Interface().SelectOffrandeTemple(coins);
  EXPECT_EQ(me->offrandeTemple, 0);
  // An accepted offering ends the visit by itself; no leave button is pressed.
  Interface().SelectOffrandeTemple(2);
  EXPECT_EQ(me->offrandeTemple, 2);
  ExpectOneHandOver();
}

TEST_F(TempleTest, TheListOffersWhatIsLeftOfThreeCoinsAndLeavesTheTemple) {
  Begin();
  Enter("Temple");
  hand.Click("Pieces/Coin1");
  Run(1.5f);
  hand.Click("CanvasSceneTemple/Offering_Button");
  // One coin is already given, so two are left of the three allowed and the button for three is
  // dead. The direct call with 3 below must be refused by the same limit, not just by the button.
  EXPECT_FALSE(hand.TryClick(FindObject("Offering_Panel/Buttons/Offer3_Button")));
  Interface().SelectOffrandeTemple(3);
  EXPECT_EQ(me->offrandeTemple, 1);

  hand.Click("Offering_Panel/Buttons/Offer2_Button");
  ExpectOneHandOver();
  // 1 coin thrown and 2 from the list make 3, and the purse goes from 7 to 4.
  EXPECT_EQ(me->offrandeTemple, 3);
  EXPECT_EQ(me->piece(), 4);
}

// A second press while the temple closes, however quick, offers nothing more.
TEST_F(TempleTest, AnOfferingFromTheListIsMadeOnce) {
  Begin();
  Enter("Temple");
  hand.Click("CanvasSceneTemple/Offering_Button");
  ClickTwice("Offering_Panel/Buttons/Offer1_Button");
  ExpectOneHandOver();
  EXPECT_EQ(me->offrandeTemple, 1);
  EXPECT_EQ(me->piece(), 6);
}

// Lets a test decide whom the player meets, and walks out of the panorama that a guide opens.
class EncounterTest : public CloseUpTest {
 protected:
  // Swaps the first matching card with the front one, from where the next encounter is drawn, so
  // the pile keeps its size and its cards. Panorama::Default accepts any landscape. A matching
  // card must still be in the pile, because the search result is swapped unchecked.
  static void StackEncounter(CardClass::Rencontres kind, CardClass::Panorama landscape = {}) {
    Cards& pile = Game().rencontres;
    std::iter_swap(pile.begin(), std::ranges::find_if(pile, [&](const Ref<CardClass>& card) {
                     return card->rencontreNom == kind &&
                            (landscape == CardClass::Panorama::Default || card->panorama == landscape);
                   }));
  }

  // A failed assertion here returns from this helper alone, so the calling test carries on to its
  // next line.
  void LeavePanorama() {
    AwaitOpening();
    ASSERT_EQ(Board().closeUp, CloseUp::Panorama);
    hand.Click("ButtonLeaveStation_Panel/Footer/Corner/Leave_Button");
  }
};

TEST_F(EncounterTest, TheGiftIsTakenOnce) {
  Begin();
  StackEncounter(CardClass::Rencontres::Kuge);
  Enter("Rencontre");
  // Entering pays nothing yet; the 3 coins come with the reward, which makes 10.
  EXPECT_EQ(me->piece(), 7);
  hand.Click("CanvasSceneRencontre/Reward_Button");
  // A direct second call after the button, which must not pay another 3 coins.
  Interface().TakeRencontreReward();
  ClickTwice("ButtonLeaveStation_PanelNEW/Leave_Button");
  ExpectOneHandOver();
  EXPECT_EQ(me->piece(), 10);
  EXPECT_EQ(me->collection.size(), 1u);
}

// The sign over the person in the scene calls him what his card calls him, in every language.
TEST_F(EncounterTest, ThePersonMetIsCalledWhatHisCardCallsHim) {
  Begin();
  Service<Localization>().SetLanguage("ja-JP");
  for (const auto kind : {CardClass::Rencontres::Kuge, CardClass::Rencontres::Samurai}) {
    StackEncounter(kind);
    const Ref<CardClass> card = Game().rencontres.front();
    ASSERT_TRUE(Move(me, StationNamed("Rencontre", me->idStationOccupied)));
    // The player is moved directly rather than through Enter, so the turn number is noted by hand
    // before the hand-over is checked.
    visit = Turn().Number();
    AwaitOpening();
    EXPECT_EQ(FindObject(card->nom + "/Sign/Name/Text")->Get<Text>()->text, card->nom);
    hand.Click("CanvasSceneRencontre/Reward_Button");
    ClickTwice("ButtonLeaveStation_PanelNEW/Leave_Button");
    ExpectOneHandOver();
  }
}

TEST_F(EncounterTest, EachGuideLeadsToHisPanoramaAndBackToTheBoard) {
  Begin();
  for (const auto landscape : {CardClass::Panorama::Mer, CardClass::Panorama::Riziere}) {
    StackEncounter(CardClass::Rencontres::Annaibito, landscape);
    ASSERT_TRUE(Move(me, StationNamed("Rencontre", me->idStationOccupied)));
    visit = Turn().Number();
    AwaitOpening();
    // For a guide the reward button leads on to a panorama, so the visit ends from there and not
    // from the encounter's own leave button.
    hand.Click("CanvasSceneRencontre/Reward_Button");
    LeavePanorama();
    ExpectOneHandOver();
  }
  EXPECT_EQ(me->niveauPanoramaMer, 1);
  EXPECT_EQ(me->niveauPanoramaRiziere, 1);
}

// A player who reads one name on the card must meet the same person in the scene and in the guide's panel.
TEST_F(EncounterTest, EveryoneMetGoesByTheNameOnHisCardInEveryLanguage) {
  for (const char* language : {"en", "ja-JP", "ru-RU"}) {
    SCOPED_TRACE(language);
    // Stored before Begin, so that the game it sets up starts in this language.
    Prefs::SetString("Language", language);
    Begin();
    for (const Ref<CardClass>& card : Game().rencontres) {
      // Shows the card without a visit, which lets the loop cover the whole pile without spending
      // turns.
      Interface().SetRencontreMenu({card});
      // Looked up by the name of the enum value, which stays the same in each language, while the
      // sign carries the translated name.
      const Ref<SceneObject> met =
          Interface().sceneRencontre->Find("set_up_rencontres GFX/" + NameOf(card->rencontreNom));
      ASSERT_TRUE(met->IsActive());
      EXPECT_EQ(met->Find<Text>("Sign/Name/Text")->text, card->nom);
    }
    Interface().SetAnnaibitoPanel(me, nullptr);
    EXPECT_EQ(Interface().annaibito_Panel->Find<Text>("Panel/Title/Text")->text,
              Game().CardsNamed("Annaibito")[0]->nom);
  }
}

TEST_F(EncounterTest, ALeaveThatComesFirstStillGivesTheGuidesOtherLandscape) {
  Begin();
  // Level 3 completes this panorama, so a guide to it has nothing to add there. Leaving without
  // taking the reward must still raise another landscape, here from 0 to 1.
  me->niveauPanoramaRiziere = 3;
  StackEncounter(CardClass::Rencontres::Annaibito, CardClass::Panorama::Riziere);
  Enter("Rencontre");
  Interface().QuitRencontre(nullptr);
  ExpectOneHandOver();
  EXPECT_EQ(me->niveauPanoramaMontagne, 1);
  EXPECT_FALSE(Interface().annaibito_Panel->IsActive());
}

TEST_F(RewardsTest, ABurstEndsWithItsPoolAndItsItemsVanish) {
  Begin();
  // Five are asked for but three appear, as many as the pool holds. They are still there after 1.5
  // seconds and gone by 3.5.
  FindObject("CoinGenerator")->Get<ItemsGeneratorScript>()->ShootItems(5);
  Run(1.5f);
  EXPECT_EQ(FindObjectsWithTag("Item").size(), 3u);
  Run(2);
  EXPECT_TRUE(FindObjectsWithTag("Item").empty());
}

}  // namespace
