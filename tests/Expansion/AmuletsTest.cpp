/*
 * Checks when an amulet may be used, what it does and whether its holder keeps it. A player is
 * given one, in most tests walks to the station where it matters, and uses it from the panel or
 * through direct calls; the turn is then often followed to the next hand-over. Two things are
 * watched side by side: the card in the player's collection and the flag that marks its effect as
 * active, which must be down again once the effect is spent or has lapsed.
 */
#include <fmt/format.h>

#include "Expansion/ExpansionTest.h"
#include "Platform/Ui/Text.h"

namespace {

using AmuletsTest = ExpansionTest;

// Names are joined without a separator, so equality with a single name also proves that no second
// child is showing.
std::string Shown(const SceneObject& parent) {
  std::string names;
  for (const Ref<SceneObject>& child : parent.Children()) {
    if (child->IsActive()) names += child->Name();
  }
  return names;
}

TEST_F(AmuletsTest, AnAmuletIsRefusedOutOfItsMomentAndThePanelSaysWhy) {
  StartAs();
  // The human has only just been given the turn and is in no station scene, which is no moment for
  // these four amulets. Each attempt must leave the card with him.
  Put(Human(), Station(1));
  Put(Player(2), Station(3));
  GiveTurnTo(Human());
  for (const char* name : {"Devotion", "Health", "Hospitality", "Vitality"}) {
    GiveAmulet(name);
    Interface().amuletSelected = name;
    Interface().UseAmulet();
    EXPECT_TRUE(Human()->Holds(name)) << name;
  }
  hand.Click("Amulets_Button");
  EXPECT_TRUE(TryFindObject("Rows/Hospitality/Status_Text"));
  EXPECT_FALSE(TryFindObject("Rows/Hospitality/Use_Button"));
  // Only an amulet that is held has a row; Fortune was not given. A refused one keeps its row,
  // with a status text and no button.
  EXPECT_FALSE(TryFindObject("Rows/Fortune"));
}

TEST_F(AmuletsTest, FortunePaysOnceBeforeTheMoveAndShowsTheRoll) {
  StartAs();
  Human()->SetPiece(0);
  const struct {
    std::vector<int> dice;
    int coins;
    const char* face;
    const char* gain;
  } rolls[] = {{{5, 1}, 0, "The die shows 5.", "It wins you nothing this time."},
               {{3, 4}, 3, "The die shows 3.", "You win 3 coins."}};
  // The expected face and coins follow the first value of each pair: a 5 wins nothing, a 3 wins 3.
  // The purse starts at 0 and the losing roll comes first, so the total always equals the gain of
  // the present roll.
  for (const auto& roll : rolls) {
    GiveAmulet("Fortune");
    Game().gamingRoomDice = roll.dice;
    Use("Fortune");
    EXPECT_EQ(Human()->piece(), roll.coins);
    const auto words = [](const char* line) {
      return FindObject("FortuneRoll_Panel/Card/" + std::string(line));
    };
    EXPECT_EQ(words("Face_Text")->Get<Text>()->text, roll.face);
    EXPECT_EQ(words("Gain_Text")->Get<Text>()->text, roll.gain);
    EXPECT_EQ(Shown(*FindObject("FortuneRoll_Panel/Card/Die")), fmt::format("Face{}", roll.dice[0]));
    hand.Click("FortuneRoll_Panel/Card/Close_Button");
    EXPECT_FALSE(TryFindObject("FortuneRoll_Panel"));
  }
  Walk("Ferme");
  ASSERT_TRUE(RunUntilNextTurn());
  // A used amulet does not come back at the hand-over, unlike one whose effect was never needed.
  EXPECT_FALSE(Human()->Holds("Fortune"));
}

TEST_F(AmuletsTest, AnUnusedAmuletComesBackWithoutItsEffect) {
  StartAs();
  GiveAmulet("Friendship");
  Use("Friendship");
  EXPECT_FALSE(Human()->Holds("Friendship"));
  Walk("Ferme");
  ASSERT_TRUE(RunUntilNextTurn());
  EXPECT_TRUE(Human()->Holds("Friendship"));
  EXPECT_FALSE(Human()->isFriendshipAmuletActivated);
  // The card given out was taken from the stock. Its return to the player must not put a copy back
  // there, so the count stays at five.
  EXPECT_EQ(Game().amulets.size(), 5u);
}

TEST_F(AmuletsTest, HospitalityFeedsAnEmptyPurseAndIsSpent) {
  StartAs();
  GiveAmulet("Hospitality");
  Human()->SetPiece(0);
  Enter("Relais");
  Use("Hospitality");
  // The meal takes two taps, one to choose and one to confirm. With nothing in the purse, the
  // amulet has to pay for the card gained.
  for (int tap = 0; tap < 2; ++tap) {
    hand.Click("Table/PositionRepas1");
    Run(0.5f);
  }
  ASSERT_TRUE(RunUntilNextTurn());
  EXPECT_EQ(Human()->CardsOf(CardClass::Categories::Relais).size(), 1u);
  EXPECT_FALSE(Human()->Holds("Hospitality") || Human()->isHospitalityAmuletActivated);
}

TEST_F(AmuletsTest, VitalityGivesExactlyOneMoreMove) {
  StartAs();
  GiveAmulet("Vitality");
  Walk("Source Chaude");
  Use("Vitality");
  ASSERT_TRUE(RunUntilNextTurn());
  EXPECT_EQ(Turn().Mover(), Human());
  EXPECT_FALSE(Human()->Holds("Vitality"));

  // The extra move must not bring another one: after this walk the turn goes to somebody else.
  Walk("Ferme");
  ASSERT_TRUE(RunUntilNextTurn());
  EXPECT_NE(Turn().Mover(), Human());
  EXPECT_FALSE(Human()->Holds("Vitality") || Human()->isVitalityAmuletActivated);
}

TEST_F(AmuletsTest, VitalityWaitsForAComputerPlayersPendingMove) {
  StartAs();
  GiveAmulet("Vitality");
  Walk("Ferme");
  ASSERT_TRUE(RunUntilNextTurn());
  const Ref<PlayerClass> computer = Turn().Mover();
  const Ref<StationClass> stoodOn = Human()->stationActuelle;
  // Used while a computer player is already on turn. His move has to finish first, so he leaves
  // the start and the human stays where he stood; only then is the human on turn.
  Interface().amuletSelected = "Vitality";
  Interface().UseAmulet();
  ASSERT_TRUE(RunUntilNextTurn());
  EXPECT_GT(computer->idStationOccupied, 0);
  EXPECT_EQ(Human()->stationActuelle, stoodOn);
  EXPECT_EQ(Turn().Mover(), Human());
}

TEST_F(AmuletsTest, HealthLetsThePlayerOutOfAPanorama) {
  StartAs();
  GiveAmulet("Health");
  Enter("Panorama Montagne");
  Use("Health");
  Board().HidePanorama(nullptr);
  EXPECT_TRUE(RunUntilNextTurn());
  // Leaving through the amulet keeps the level gained on entering, and gains it only once.
  EXPECT_EQ(Human()->niveauPanoramaMontagne, 1);
  EXPECT_FALSE(Human()->isHealthAmuletActivated);
}

TEST_F(AmuletsTest, DevotionOffersWhatThePurchaseCost) {
  StartAs();
  for (const auto& [traveller, offering] : {std::pair{Traveller::Falbrin, 3}, {Traveller::Vadrel, 2}}) {
    Become(Human(), traveller);
    Human()->offrandeTemple = 0;
    Human()->isDevotionAmuletActivated = true;
    // The card is the same for both travellers, but the offering follows what each would pay: 3
    // for Falbrin, 2 for Vadrel. It is reset to 0 before each round so that the amounts do not add
    // up.
    Interface().DevotionAmuletAction(Human(), Card("Murasame"));
    EXPECT_EQ(Human()->offrandeTemple, offering);
    EXPECT_FALSE(Human()->isDevotionAmuletActivated);
  }
}

TEST_F(AmuletsTest, OrlevantsDevotionOffersHisOneCoin) {
  StartAs("Orlevant");
  GiveAmulet("Devotion");
  // Orders the stock from dearest to cheapest, so the outcome does not hang on a shuffle. The
  // offering must be one coin all the same.
  std::ranges::sort(Game().souvenirs, std::greater{}, &CardClass::cout);
  Enter("Echoppe");
  hand.Click("Orlevant_Panel/Close_Button");
  Use("Devotion");
  for (int tap = 0; tap < 2; ++tap) {
    hand.Click("Souvenir1/Objet");
    Run(0.5f);
  }
  EXPECT_EQ(Human()->offrandeTemple, 1);
}

TEST_F(AmuletsTest, WithSeveralHumansTheyBelongToTheOneOnTurn) {
  StartAs("Falbrin", 2);
  for (int id : {1, 2, 3}) {
    GiveTurnTo(Player(id));
    // Players 1 and 2 are the humans of this match. Player 3 is a computer, so on his turn no one
    // owns the panel and null is expected.
    EXPECT_EQ(Interface().WhoIsActivePlayer(), id == 3 ? nullptr : Player(id));
  }
}

TEST_F(AmuletsTest, AComputerSpendsItsAmuletAndGainsItsEffect) {
  StartAs();
  const Ref<PlayerClass> computer = Player(2);
  // Counted before the two amulets are given, so an equal size later means that both cards have
  // left the collection.
  const size_t held = computer->collection.size();
  GiveAmulet("Devotion", 2);
  GiveAmulet("Friendship", 2);
  computer->iaScript->UsingDevotionAmulet();
  computer->iaScript->UsingFriendshipAmulet();
  EXPECT_TRUE(computer->isDevotionAmuletActivated && computer->isFriendshipAmuletActivated);
  EXPECT_EQ(computer->collection.size(), held);
  Interface().FriendshipAmuletAction(computer);
  EXPECT_FALSE(computer->isFriendshipAmuletActivated);
}

}  // namespace
