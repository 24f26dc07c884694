/*
 * Checks the panels through which travellers use their powers: when one opens, what a choice does
 * to coins, cards and piles, and that a choice counts once. A test names the traveller on starting
 * or swaps him in with Become, arranges piles and panorama levels, and then walks player 1 to a
 * station or opens the panel directly. Button clicks are mixed with direct calls to the same
 * handlers, because a call can still arrive when its button is gone or the choice is not allowed.
 */
#include "Check/Robot/Hand.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Support/MatchTest.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class PowerPanelsTest : public MatchTest {
 protected:
  static bool IsPanelOpen() { return Interface().characterPouvoir_Panel->IsActive(); }
  static bool GoTo(const std::string& station) { return Move(Player(1), StationNamed(station)); }

  // Sets the levels directly, with no cards or points to go with them. The panoramas are complete
  // at 3, 4 and 5 in the order of the parameters.
  static void Paint(int fields, int mountain, int sea) {
    Player(1)->niveauPanoramaRiziere = fields;
    Player(1)->niveauPanoramaMontagne = mountain;
    Player(1)->niveauPanoramaMer = sea;
  }

  Hand hand{*this};
};

TEST_F(PowerPanelsTest, PellardinPaintsOnePartOfAnUnfinishedPanorama) {
  Start({.traveller = "Pellardin"});
  Paint(2, 0, 5);
  GoTo("Relais");
  // Neither call may have an effect: the sea is already full at 5, and "Riziere" lacks the
  // "Panorama " prefix that the accepted names carry. The panel must stay open for the click that
  // follows.
  Interface().SelectPellardin("Panorama Mer");
  Interface().SelectPellardin("Riziere");
  EXPECT_TRUE(FindObject("Pellardin_Panel/Text/Mer_Image/Completed"));
  hand.Click("Pellardin_Panel/Text/Riziere_Image");
  // The panel has closed on the first valid choice, so this late one must leave the mountain at 0.
  Interface().SelectPellardin("Panorama Montagne");
  EXPECT_FALSE(IsPanelOpen());
  EXPECT_EQ(Player(1)->niveauPanoramaRiziere, 3);
  EXPECT_EQ(Player(1)->niveauPanoramaMontagne, 0);
  EXPECT_EQ(Player(1)->niveauPanoramaMer, 5);
}

TEST_F(PowerPanelsTest, PellardinIsNotHeldWhenEverythingIsPainted) {
  Start({.traveller = "Pellardin"});
  Paint(3, 4, 5);
  GoTo("Relais");
  EXPECT_FALSE(IsPanelOpen());
}

TEST_F(PowerPanelsTest, QuillonArrivingLastEatsFreeAndNoMealIsLost) {
  Start({.traveller = "Quillon"});
  // Counted before the meals are laid out. Ending at one less therefore shows that a single dish
  // was eaten and that the others laid out went back to the pile.
  const size_t meals = Game().repas.size();
  const int coins = Player(1)->piece();
  Game().LayOutMeals();
  // The other two are put at the inn first, which makes player 1 the last to arrive.
  for (int id : {2, 3}) Put(Player(id), StationNamed("Relais"));
  GoTo("Relais");
  const Ref<CardClass> offered = Game().repas.front();
  // Taken before the inn is on screen.
  hand.Click("Quillon_Panel/Yes_Button");
  // Repeats the answer just clicked. A second dish would show up in the collection and in the size
  // of the pile.
  Interface().SelectYesQuillon();
  ASSERT_TRUE(RunUntilNextTurn());
  EXPECT_THAT(Player(1)->collection, ElementsAre(offered));
  EXPECT_EQ(Player(1)->piece(), coins);
  EXPECT_THAT(Game().savedRepas, IsEmpty());
  EXPECT_EQ(Game().repas.size(), meals - 1);
}

TEST_F(PowerPanelsTest, QuillonCanOnlyDeclineADishHeHasEaten) {
  Start({.traveller = "Quillon"});
  const Ref<CardClass> offered = Game().repas.front();
  const size_t meals = Game().repas.size();
  // Having eaten the dish already is what makes the offer one he must refuse. The yes that follows
  // changes nothing, and declining sends the dish to the back of the pile, leaving its size as it
  // was.
  Player(1)->collection.push_back(offered);
  Turn().MarkMoved();
  Interface().SetQuillonPanel();
  Interface().SelectYesQuillon();
  EXPECT_TRUE(FindObject("Quillon_Panel/Refusal_Text"));
  hand.Click("Quillon_Panel/No_Button");
  EXPECT_EQ(Game().repas.back(), offered);
  EXPECT_EQ(Game().repas.size(), meals);

  Game().repas.clear();
  Interface().SetQuillonPanel();
  EXPECT_FALSE(IsPanelOpen());
}

TEST_F(PowerPanelsTest, TamberloKeepsOneEncounterAndReturnsTheOther) {
  Start({.traveller = "Tamberlo"});
  // Stacking puts a card on top of the pile, so the one stacked last is drawn first. That is why
  // the second card is prepared before the first.
  const Ref<CardClass> second = Stack("Kuge");
  const Ref<CardClass> first = Stack("Samurai");
  GoTo("Rencontre");
  hand.Click("Tamberlo_Panel/Meet2_Button");
  EXPECT_EQ(Game().rencontres.back(), first);
  EXPECT_THAT(Game().selectedCards, ElementsAre(second));
  hand.Click("CanvasSceneRencontre/Reward_Button");
  EXPECT_THAT(Player(1)->collection, ElementsAre(second));
}

TEST_F(PowerPanelsTest, TamberloGetsTheLastEncounterWithoutAChoice) {
  Start({.traveller = "Tamberlo"});
  const Ref<CardClass> last = Stack("Kuge");
  // Keeps the front card, which is the one just stacked, so there is nothing to choose between.
  Game().rencontres.resize(1);
  GoTo("Rencontre");
  EXPECT_FALSE(IsPanelOpen());
  hand.Click("CanvasSceneRencontre/Reward_Button");
  EXPECT_THAT(Player(1)->collection, ElementsAre(last));

  Interface().SetTamberloPanel();  // with no card left
  Run(2);
  EXPECT_FALSE(IsPanelOpen());
}

TEST_F(PowerPanelsTest, AGuideMetAtAnInnPaintsWithoutLeavingIt) {
  Start({.traveller = "Ostrane"});
  Paint(0, 4, 5);
  Cards& pile = Game().rencontres;
  // Brings a card for the sea to the front, where the next encounter is drawn. The sea and the
  // mountain are already full, so the fields are the one choice left within reach.
  std::iter_swap(pile.begin(), std::ranges::find(pile, CardClass::Panorama::Mer, &CardClass::panorama));
  GoTo("Relais");
  hand.Click("Ostrane_Panel/Close_Button");
  Run(0.5f);
  EXPECT_THAT(Hand::ButtonsInReach(Interface().annaibito_Panel), ElementsAre(FindObject("RiziereButton")));
  hand.Click("RiziereButton");
  Run(4);
  EXPECT_EQ(Player(1)->niveauPanoramaRiziere, 1);
  EXPECT_FALSE(CameraNewControlsScript::ccs->scenePanoramas->IsActive());
}

// Both powers are confirmed through SelectYesAnsefor, and each opening of the panel accepts one
// yes. The repeated calls, before and after closing the outcome, must neither add a second card
// nor change the coins again.
TEST_F(PowerPanelsTest, APowerIsConfirmedOnceAnOpening) {
  Start({.traveller = "Morvath", .expansion = true});
  GoTo("Relais");
  hand.Click("Morvath_Panel/Offer/Yes_Button");
  Interface().SelectYesAnsefor();
  hand.Click("Morvath_Panel/Outcome/Close_Button");
  Interface().SelectYesAnsefor();
  EXPECT_EQ(Player(1)->collection.size(), 1u);

  Become(Player(1), Traveller::Ansefor);
  Game().gamingRoomDice = {4, 0};
  Player(1)->SetPiece(5);
  Interface().SetAnseforPanel();
  EXPECT_FALSE(TryFindObject("Morvath_Panel"));
  hand.Click("Ansefor_Panel/Offer/Yes_Button");
  Interface().SelectYesAnsefor();
  EXPECT_EQ(Player(1)->piece(), 8);

  // Closing and reopening gives a fresh offer, and declining it leaves the 8 coins from the first
  // one alone.
  Interface().CloseCharacterPouvoirPanel();
  Interface().SetAnseforPanel();
  hand.Click("Ansefor_Panel/Offer/No_Button");
  EXPECT_FALSE(IsPanelOpen());
  EXPECT_EQ(Player(1)->piece(), 8);
}

TEST_F(PowerPanelsTest, TheDispatchShowsOrlevantsNoticeAndLeavesTamberloToHisStation) {
  Start({.traveller = "Orlevant"});
  CharacterClass::PouvoirCallMethod(Player(1));
  EXPECT_TRUE(TryFindObject("Orlevant_Panel"));
  Interface().CloseCharacterPouvoirPanel();

  // The dispatch opens a notice for the traveller before him, but for this one it must do nothing:
  // his choice opens on reaching the encounter station.
  Become(Player(1), Traveller::Tamberlo);
  const int coins = Player(1)->piece();
  CharacterClass::PouvoirCallMethod(Player(1));
  EXPECT_FALSE(IsPanelOpen());
  EXPECT_EQ(Player(1)->piece(), coins);
}

TEST_F(PowerPanelsTest, OrlevantTakesASouvenirForOneCoin) {
  Start({.traveller = "Orlevant"});
  const Ref<CardClass> wanted = Game().PiocherSouvenirsEchoppe().at(1);
  Player(1)->SetPiece(4);
  // The first two numbers fall outside the offer and must cost nothing. Only 1 buys, so 4 coins
  // become 3 and the card at index 1 is the one gained.
  for (int num : {3, -1, 1}) Interface().SelectItemOrlevant(num);
  EXPECT_THAT(Player(1)->collection, ElementsAre(wanted));
  EXPECT_EQ(Player(1)->piece(), 3);
  EXPECT_THAT(Game().selectedCards, Not(Contains(wanted)));
}

}  // namespace
