/*
 * Tests the choices of a computer player: how it values and picks stations, what it offers, buys
 * and eats, and how its turn and the match end. Seat starts a match and gives player 2 a known
 * traveller, purse and profiles, so the expected numbers can be worked out by hand. Some tests ask
 * Brain for one decision; others use Visit or let the match run. Coins, levels and positions carry
 * over within a test, so the order of its steps matters.
 */
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/_Game/ItemsGeneratorScript.h"
#include "Support/MatchTest.h"

namespace {

using Profile = IAScript::IAProfil;

class ComputerPlayerTest : public MatchTest {
 protected:
  // Coins and profiles are written last, over whatever the start and the traveller have set.
  // Default favours no kind of station.
  void Seat(Traveller traveller, int coins, const MatchSetup& setup = {}) {
    Start(setup);
    Become(Me(), traveller);
    Me()->SetPiece(coins);
    Brain().primaryProfil = Brain().secondaryProfil = Profile::Default;
  }

  static Ref<PlayerClass> Me() { return Player(2); }
  static IAScript& Brain() { return *Me()->iaScript; }

  // Returns void because ASSERT_TRUE needs a void function; a refused move leaves this helper, not
  // the calling test. The arrival effect is called directly.
  static void Visit(const Ref<StationClass>& station) {
    ASSERT_TRUE(Move(Me(), station));
    Brain().LancerEffetStationUneFoisArriver();
  }
};

TEST_F(ComputerPlayerTest, ValuesAStationByProfileLessTenAStep) {
  Seat(Traveller::Vadrel, 3);
  const Ref<StationClass> view = StationNamed("Panorama Riziere");
  // Four steps cost 40. With neither profile matching, the station starts at 50 and gains 15 for
  // each of 2 levels: 50 + 30 - 40 = 40. As first profile it starts at 100 and the levels add
  // nothing: 100 - 40 = 60.
  Put(Me(), Station(view->id - 4));
  Me()->niveauPanoramaRiziere = 2;
  EXPECT_EQ(Brain().CalculerValeurStation(view), 40);
  Brain().primaryProfil = Profile::CollectionPanorama;
  EXPECT_EQ(Brain().CalculerValeurStation(view), 60);
  // A third level finishes the panorama, and a station with nothing more to give is worth 0, not
  // the floor of 30.
  Me()->niveauPanoramaRiziere = 3;
  EXPECT_EQ(Brain().CalculerValeurStation(view), 0);

  const Ref<StationClass> spring = StationNamed("Source Chaude");
  Brain().primaryProfil = Profile::CollectionSourceChaude;
  EXPECT_EQ(Brain().CalculerValeurStation(spring), 69 - 10 * (spring->id - Me()->idStationOccupied));
  EXPECT_EQ(Brain().CalculerValeurStation(Station(14)), 30);
  EXPECT_EQ(Brain().CalculerValeurStation(StationNamed("Temple")), 30);
  Me()->SetPiece(0);
  EXPECT_EQ(Brain().CalculerValeurStation(StationNamed("Temple")), 0);
}

// Each kind of station one step away, for a traveller whose first profile, second profile or neither is
// the one it serves. One step costs 10, and a value never falls below 30.
TEST_F(ComputerPlayerTest, ValuesEveryKindOfStationByWhichProfileItServes) {
  struct Row {
    const char* nom;
    Profile serves;
    int primary, secondary, neither;
  };
  // The one step is already taken off: 90, 60 and 40 are 100, 70 and 50 before it. At the inn and
  // the farm the profile changes nothing.
  const Row rows[] = {{"Panorama Riziere", Profile::CollectionPanorama, 90, 60, 40},
                      {"Panorama Montagne", Profile::CollectionPanorama, 90, 60, 40},
                      {"Panorama Mer", Profile::CollectionPanorama, 90, 60, 40},
                      {"Source Chaude", Profile::CollectionSourceChaude, 59, 50, 40},
                      {"Temple", Profile::OffrandeTemple, 90, 60, 40},
                      {"Echoppe", Profile::CollectionSouvenir, 90, 60, 40},
                      {"Rencontre", Profile::CollectionRencontre, 90, 60, 40},
                      {"Relais", Profile::CollectionRepas, 30, 30, 30},
                      {"Ferme", Profile::CollectionRepas, 40, 40, 40}};
  Seat(Traveller::Vadrel, 3);
  for (const Row& row : rows) {
    // Station 0 is itself an inn with no station before it, so the inn wanted here must be a later
    // one.
    const Ref<StationClass> station = StationNamed(row.nom, 1);
    Put(Me(), Station(station->id - 1));
    const Profile other =
        row.serves == Profile::CollectionRencontre ? Profile::CollectionRepas : Profile::CollectionRencontre;
    const std::tuple<Profile, Profile, int> cases[] = {
        {row.serves, other, row.primary}, {other, row.serves, row.secondary}, {other, other, row.neither}};
    for (const auto& [primary, secondary, value] : cases) {
      Brain().primaryProfil = primary;
      Brain().secondaryProfil = secondary;
      EXPECT_EQ(Brain().CalculerValeurStation(station), value)
          << row.nom << " as " << NameOf(primary) << " then " << NameOf(secondary);
    }
  }
  // With no coin left, a temple and a shop are worth nothing, whatever the profile; the others keep their
  // value.
  Me()->SetPiece(0);
  for (const Row& row : rows) {
    const Ref<StationClass> station = StationNamed(row.nom, 1);
    Put(Me(), Station(station->id - 1));
    Brain().primaryProfil = row.serves;
    Brain().secondaryProfil = Profile::Default;
    // Compared as string_view, since == on two char pointers would compare addresses.
    const bool takesCoins = row.nom == std::string_view("Temple") || row.nom == std::string_view("Echoppe");
    EXPECT_EQ(Brain().CalculerValeurStation(station), takesCoins ? 0 : row.primary)
        << row.nom << " with no coin";
  }
  Me()->SetPiece(3);
  const Ref<StationClass> mountain = StationNamed("Panorama Montagne", 1);
  Put(Me(), Station(mountain->id - 1));
  Brain().primaryProfil = Brain().secondaryProfil = Profile::Default;
  Me()->niveauPanoramaMontagne = 2;  // 15 a level painted
  EXPECT_EQ(Brain().CalculerValeurStation(mountain), 70);
}

// The drawn stall costs 2, 1 and 3. Whatever pack is chosen, the refund comes in before it is paid.
TEST_F(ComputerPlayerTest, PaysBackABargainOnAPackOfMixedPrices) {
  Seat(Traveller::Orlevant, 6);
  const Cards stall{Card("Tea Caddy"), Card("Tea Bowl"), Card("Plum Wine")};
  const auto costs = [](const Cards& pack) {
    std::vector<int> prices;
    for (const Ref<CardClass>& card : pack) prices.push_back(card->cout);
    return prices;
  };
  // Orlevant pays 1 for the dearest card; Lunedrix gets the cheapest free in a pack of two or
  // more. For cards at 2 and 3 both get 2 back; for all three cards, Orlevant gets 2 and Lunedrix
  // 1.
  const std::pair<Traveller, std::function<int(const std::vector<int>&)>> refunds[] = {
      {Traveller::Orlevant, [](const std::vector<int>& prices) { return std::ranges::max(prices) - 1; }},
      {Traveller::Lunedrix,
       [](const std::vector<int>& prices) { return prices.size() > 1 ? std::ranges::min(prices) : 0; }}};
  for (const auto& [traveller, refund] : refunds) {
    Become(Me(), traveller);
    std::set<size_t> sizes;
    for (int visit = 0; visit < 60; ++visit) {
      // The call adds the refund but does not take the price, so the purse must be set back to 6,
      // the cost of the whole stall, before each draw.
      Me()->SetPiece(6);
      const Cards pack = Brain().ChoisirLesObjetsEchoppe(stall);
      ASSERT_FALSE(pack.empty());
      sizes.insert(pack.size());
      EXPECT_EQ(Me()->piece(), 6 + refund(costs(pack))) << NameOf(traveller) << " buying " << pack.size();
    }
    EXPECT_EQ(sizes, (std::set<size_t>{2, 3})) << NameOf(traveller);
  }
}

// The road begins: shop, sea, encounter, hot spring, farm.
TEST_F(ComputerPlayerTest, WeighsStationsOnlyWhenTheNextIsClosedToIt) {
  Seat(Traveller::Vadrel, 3);
  Brain().primaryProfil = Profile::CollectionRencontre;
  EXPECT_EQ(Brain().ChoisirStation()->id, 1);
  Put(Player(1), Station(1));
  // With station 1 taken, the values decide: the encounter has 100 - 30 = 70, the sea 50 - 20 =
  // 30.
  EXPECT_EQ(Brain().ChoisirStation()->id, 3);
  Me()->niveauPanoramaMer = 2;  // worth 60 against 70 - 10: the nearer keeps a tie
  EXPECT_EQ(Brain().ChoisirStation()->id, 2);
  Me()->SetPiece(0);
  EXPECT_EQ(Brain().ChoisirStation()->nom, "Ferme");
}

TEST_F(ComputerPlayerTest, WalksTheReversedRoadNearestFirst) {
  Seat(Traveller::Vadrel, 3, {.reversed = true});
  Put(Player(1), Station(1));
  // Reversing renumbers the stations, so the walk still goes up in ids while the board's own list
  // runs the other way. The free stations must follow the ids.
  EXPECT_EQ(Brain().AvoirListeStationLibre().front()->id, 2);
  EXPECT_EQ(Brain().ChoisirStation()->id, 2);
}

TEST_F(ComputerPlayerTest, WithNothingInRangeTakesTheNearestStationThatAHumanCouldEnter) {
  Seat(Traveller::Vadrel, 0);
  // Stations up to 9 have no slot and the temple at 10 needs a coin, so an empty purse leaves the
  // hot spring after it.
  for (int id = 1; id <= 9; ++id) Station(id)->emplacements = 0;
  Station(10)->type = Kind::Temple;
  GiveTurnTo(Me());
  Brain().SeDeplacer();
  ASSERT_TRUE(RunUntil([] { return Turn().HasMoved(); }, 5));
  EXPECT_EQ(Me()->stationActuelle, StationNamed("Source Chaude", 10));
}

TEST_F(ComputerPlayerTest, MovesOnceAndChoosesAgainWhenRefused) {
  Prefs::SetInt("isFastAI", 1);
  Seat(Traveller::Vadrel, 3);
  GiveTurnTo(Me());
  Brain().SeDeplacer();
  Brain().SeDeplacer();
  EXPECT_EQ(Time::Scale(), 3);
  // Station 1 is the next open one and so the first choice. Filling it before the move is made
  // forces a refusal and a second choice, station 2.
  Put(Player(3), Station(1));

  ASSERT_TRUE(RunUntilNextTurn());
  EXPECT_EQ(Me()->idStationOccupied, 2);
  EXPECT_EQ(Turn().Mover(), Player(1));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ComputerPlayerTest, OffersByItsGapToTheLeaderAndNeverMoreThanItHas) {
  Seat(Traveller::Vadrel, 0);
  // Each row holds the gap, the coins and the expected offer: level at 1 each, 3 coins give an
  // offer of 2. The row without coins must stay last, as the visit below relies on its empty
  // purse.
  const std::array<int, 3> gapCoinsOffer[] = {{0, 3, 2}, {1, 2, 1},  {2, 9, 1}, {3, 4, 3},
                                              {4, 3, 2}, {-1, 9, 1}, {3, 0, 0}};
  for (const auto& [gap, coins, offer] : gapCoinsOffer) {
    Me()->offrandeTemple = 1;
    Player(1)->offrandeTemple = 1 + gap;
    Me()->SetPiece(coins);
    EXPECT_EQ(Brain().ChoisirOffrandeTemple(), offer) << "gap " << gap;
  }
  Visit(StationNamed("Temple"));
  EXPECT_EQ(Me()->pointDeVictoire(), 0);

  Become(Me(), Traveller::Corvesti);
  Put(Me(), Station(0));
  Visit(StationNamed("Temple"));
  EXPECT_EQ(std::pair(Me()->pointDeVictoire(), Me()->piece()), std::pair(1, 0));
}

TEST_F(ComputerPlayerTest, BuysAnAffordablePackAndIsPaidBackItsBargain) {
  Seat(Traveller::Vadrel, 3);
  const Cards stall{Card("Tea Bowl"), Card("Straw Hat"), Card("Tea Caddy")};  // 1, 1 and 2 coins
  std::set<std::vector<int>> packs;
  // Three coins pay for two cards, at 1 + 1 or 1 + 2, but not for all three at 4. The choice
  // varies, so many calls are made to meet each pair.
  for (int visit = 0; visit < 40; ++visit) packs.insert(IdsOf(Brain().ChoisirLesObjetsEchoppe(stall)));
  EXPECT_EQ(packs, (std::set{IdsOf({stall[0], stall[1]}), IdsOf({stall[0], stall[2]}),
                             IdsOf({stall[1], stall[2]})}));

  // What is left is 3 plus the refund less the price: Plum Wine gives 3 + 2 - 3 = 2, the pair 3 +
  // 1 - 3 = 1, and a card alone, with no refund, 3 - 2 = 1.
  const std::tuple<Traveller, Cards, int> coinsLeft[] = {{Traveller::Orlevant, {Card("Plum Wine")}, 2},
                                                         {Traveller::Lunedrix, {stall[0], stall[2]}, 1},
                                                         {Traveller::Lunedrix, {stall[2]}, 1},
                                                         {Traveller::Lunedrix, {}, 3}};
  for (const auto& [traveller, pile, left] : coinsLeft) {
    Become(Me(), traveller);
    Me()->SetPiece(3);
    Game().souvenirs = pile;
    Put(Me(), Station(0));
    Visit(Station(1));
    EXPECT_EQ(Me()->piece(), left);
    EXPECT_THAT(Game().souvenirs, ::testing::IsEmpty());
  }
}

TEST_F(ComputerPlayerTest, QuillonPaysOnlyWhenHeHasEatenTheTopMeal) {
  Seat(Traveller::Quillon, 3);
  const Ref<CardClass> top = Stack("Hot Pot");
  EXPECT_EQ(Brain().ChoixDuRepas({Card("Sea Bream")}), top);
  EXPECT_EQ(Me()->piece(), 3);

  // Hot Pot now counts as eaten, so both the one on the pile and the one offered are passed over,
  // and Bean Cake costs 1 coin.
  Stack("Hot Pot");
  EXPECT_EQ(Brain().ChoixDuRepas({Card("Hot Pot"), Card("Bean Cake")}), Card("Bean Cake"));
  EXPECT_EQ(Me()->piece(), 2);

  // Without a pile there is no free top meal; the amulet covers the price instead and is used up.
  Game().repas.clear();
  Give(Me(), "Hospitality");
  EXPECT_EQ(Brain().ChoixDuRepas({Card("Sea Bream")}), Card("Sea Bream"));
  EXPECT_EQ(Me()->piece(), 2);
  EXPECT_FALSE(Me()->Holds("Hospitality"));
}

TEST_F(ComputerPlayerTest, UsesItsTravellersPowerByItself) {
  Seat(Traveller::Pellardin, 0);
  // The rice panorama is finished, so the step goes to the mountain, at the same level as the sea.
  // The two inns add one step in all.
  Me()->niveauPanoramaRiziere = 3;
  Me()->niveauPanoramaMontagne = Me()->niveauPanoramaMer = 1;
  Visit(Station(14));
  Visit(Station(54));
  EXPECT_EQ(std::pair(Me()->niveauPanoramaMontagne, Me()->niveauPanoramaMer), std::pair(2, 1));

  Seat(Traveller::Tamberlo, 0);
  // Stacked last, Kuge lies on top of Samurai.
  const Ref<CardClass> second = Stack("Samurai"), first = Stack("Kuge");
  Visit(StationNamed("Rencontre"));
  EXPECT_EQ(Me()->collection, Cards{first});
  EXPECT_EQ(Game().rencontres.back(), second);

  Become(Me(), Traveller::Ostrane);
  const Ref<CardClass> met = Stack("Miko");
  Visit(Station(14));
  EXPECT_EQ(std::ranges::count(Me()->collection, met), 1);
  EXPECT_EQ(Me()->offrandeTemple, 1);
}

TEST_F(ComputerPlayerTest, WorksWithTheCardsThereAre) {
  Seat(Traveller::Tamberlo, 3);
  Game().rencontres.clear();
  Game().sourceschaudes.clear();
  Game().repas.clear();
  for (const char* station : {"Rencontre", "Source Chaude", "Relais"}) Visit(StationNamed(station));
  EXPECT_THAT(Me()->collection, ::testing::IsEmpty());
  EXPECT_EQ(Me()->piece(), 3);
}

TEST_F(ComputerPlayerTest, AFarmThrowsItsCoinsOutOfItsBuildingForAComputerToo) {
  Seat(Traveller::Vadrel, 0);
  const Ref<StationClass> farm = StationNamed("Ferme");
  const Ref<SceneObject> generator = FindObject("CoinGenerator");
  Visit(farm);
  EXPECT_EQ(Me()->piece(), 3);
  // The purse is filled at once, while the thrown coins appear later; items[2] is the third, so
  // its showing means that all 3 are out.
  ASSERT_TRUE(RunUntil([&] { return generator->Get<ItemsGeneratorScript>()->items[2]->IsActive(); }, 20));
  EXPECT_EQ(generator->Position(), farm->Object().Find("Batiment")->Position());
}

TEST_F(ComputerPlayerTest, ATurnTakenOverFromAnotherPeerPaysTheVisitOnce) {
  for (const bool paidByThatPeer : {false, true}) {
    Seat(Traveller::Vadrel, 0);
    GiveTurnTo(Me());
    // The state left by the other peer: the move is made, but the arrival effect has not run here.
    // In the second pass the coins were already sent.
    Turn().MarkMoved();
    Put(Me(), StationNamed("Ferme"));
    if (paidByThatPeer) Manager().SendCoinsToPlayerCollection(Me()->id, 3);

    Manager().ContinueComputerTurn();
    Manager().ContinueComputerTurn();
    ASSERT_TRUE(RunUntil([] { return Turn().Mover() != Me(); }, 10));
    EXPECT_EQ(Me()->piece(), 3);
  }
}

TEST_F(ComputerPlayerTest, TheLastArriverEndsTheMatchAndItIsScoredOnce) {
  Seat(Traveller::Vadrel, 0, {.reversed = true});
  // Day 4 is the last, and the two others already stand at the final inn.
  Manager().idJourney = 4;
  Put(Player(1), Station(54));
  Put(Player(3), Station(54));
  Player(1)->offrandeTemple = 1;
  Visit(Station(54));
  ASSERT_TRUE(Game().isGameOver);

  // None of these three calls may count the scores again: the 10 points for the only offering must
  // not be added twice.
  Brain().FinDuTourIA();
  Brain().FinDuTourIA();
  Interface().MaskActionPanel();
  EXPECT_EQ(Player(1)->pointDeVictoire(), 10);
  EXPECT_EQ(Prefs::GetInt("ScoreOffline"), 10);
}

}  // namespace
