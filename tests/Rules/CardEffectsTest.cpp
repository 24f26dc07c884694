/*
 * Plays cards, stations and traveller powers in a running match and checks the coins, points,
 * offerings and cards that result. Most tests turn human 1 into a traveller with Fresh, then
 * either apply an effect directly, as Meet does, or move to a station and let the turn play out.
 * Expected totals are exact, so they depend on the player starting from nothing. Others prepare or
 * empty the piles to reach rare situations.
 */
#include "Platform/Animation/Animator.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Support/MatchTest.h"

namespace {

using ::testing::IsEmpty;

class CardEffectsTest : public MatchTest {
 protected:
  // Human 1 as that traveller, with nothing but those coins.
  static Ref<PlayerClass> Fresh(Traveller traveller, int coins) {
    const Ref<PlayerClass> player = Player(1);
    // The same player is reused, so the place on the road and the panorama levels carry over from
    // one case to the next.
    Become(player, traveller);
    player->SetPiece(coins);
    player->collection.clear();
    // The point totals checked by the tests are absolute, so nothing earned in an earlier case may
    // remain.
    player->offrandeTemple = player->pointDeVictoireCollection = player->pointDeVictoireNonCollection = 0;
    return player;
  }

  static Ref<CardClass> Meet(const Ref<PlayerClass>& player, const std::string& name) {
    // The named card has to lie on top before the draw below. The encounter is then applied
    // without moving the player.
    Stack(name);
    const Ref<CardClass> card = Game().PiocherUneCarteAuDessus(Game().rencontres);
    Manager().ApplyEncounter(player, card);
    return card;
  }
};

TEST_F(CardEffectsTest, EncountersGiveWhatTheyPromise) {
  struct Case {
    const char* card;
    Traveller traveller;
    int coins, points, offerings;
    size_t cards;
  };
  // The last number counts the encounter itself, so 2 means that it brought another card along.
  // Samurai appears twice to show what Falbrin adds: a coin and a point.
  const Case cases[] = {
      {"Samurai", Traveller::Vadrel, 0, 3, 0, 1},  {"Kuge", Traveller::Vadrel, 3, 0, 0, 1},
      {"Miko", Traveller::Vadrel, 0, 1, 1, 1},     {"Shokunin", Traveller::Vadrel, 0, 1, 0, 2},
      {"Samurai", Traveller::Falbrin, 1, 4, 0, 1}, {"Annaibito", Traveller::Vadrel, 0, 1, 0, 2}};
  Start();
  for (const Case& c : cases) {
    const Ref<PlayerClass> player = Fresh(c.traveller, 0);
    Meet(player, c.card);
    EXPECT_EQ(std::tuple(player->piece(), player->pointDeVictoire(), player->offrandeTemple,
                         player->collection.size()),
              std::tuple(c.coins, c.points, c.offerings, c.cards))
        << c.card;
  }
}

TEST_F(CardEffectsTest, OnlyTheFirstToCompleteALandscapeWinsItsCard) {
  Start();
  for (const int id : {2, 1}) {
    // Six draws for five sections: the sixth must change nothing.
    for (int step = 0; step < 6; ++step) Game().PiocherUnPanorama(Player(id), "Panorama Mer");
    EXPECT_EQ(Player(id)->niveauPanoramaMer, 5);
  }
  EXPECT_TRUE(Player(2)->Holds("Le Premier Panorama Mer"));
  EXPECT_EQ(Player(1)->collection.size(), 5u);
  // The sections are worth 1 + 2 + 3 + 4 + 5 = 15, so the second player to finish gets no bonus on
  // top.
  EXPECT_EQ(Player(1)->pointDeVictoire(), 15);
}

TEST_F(CardEffectsTest, APainterWithNothingLeftToPaintIsOfferedNoChoice) {
  Start({.traveller = "Pellardin"});
  const Ref<PlayerClass> painter = Player(1);
  // All three landscapes are complete at these levels, so neither the guide nor the traveller's
  // own power has anything left to offer.
  painter->niveauPanoramaRiziere = 3;
  painter->niveauPanoramaMontagne = 4;
  painter->niveauPanoramaMer = 5;
  Meet(painter, "Annaibito");
  ASSERT_TRUE(Move(painter, Station(14)));
  EXPECT_FALSE(Interface().annaibito_Panel->IsActive());
  EXPECT_FALSE(Interface().characterPouvoir_Panel->IsActive());
  EXPECT_EQ(painter->collection.size(), 1u);
}

TEST_F(CardEffectsTest, AGuideAnsweredBeforeTheInnIsOnScreenOpensNoPanorama) {
  Start({.traveller = "Ostrane"});
  Player(1)->niveauPanoramaRiziere = 3;
  Cards& pile = Game().rencontres;
  // Brings a guide for the rice fields to the top by swapping, so the pile keeps all its cards.
  // That landscape is already complete, which is why the player is asked to choose another.
  std::iter_swap(pile.begin(), std::ranges::find(pile, CardClass::Panorama::Riziere, &CardClass::panorama));
  ASSERT_TRUE(Move(Player(1), Station(14)));
  // The answer comes straight after the move, with no time for the inn to appear. The choice must
  // still count, but the view must end up at the inn.
  Interface().SelectAnnaibitoPanorama("Panorama Mer");
  Run(4);
  EXPECT_EQ(Player(1)->niveauPanoramaMer, 1);
  EXPECT_TRUE(Interface().sceneRelais->IsActive());
  EXPECT_FALSE(CameraNewControlsScript::ccs->scenePanoramas->IsActive());
}

TEST_F(CardEffectsTest, AMealsPriceDependsOnWhoEatsIt) {
  struct Case {
    Traveller traveller;
    bool hospitality;
    int paid, bonus;
  };
  // The meal costs 3. Vadrel pays one coin less, Drusk scores 3 extra points, and the amulet makes
  // the meal free without taking that bonus away.
  const Case cases[] = {{Traveller::Falbrin, false, 3, 0},
                        {Traveller::Vadrel, false, 2, 0},
                        {Traveller::Drusk, false, 3, 3},
                        {Traveller::Drusk, true, 0, 3}};
  Start({.expansion = true});
  const Ref<CardClass> meal = Card("Hot Pot");
  for (const Case& c : cases) {
    const Ref<PlayerClass> guest = Fresh(c.traveller, 5);
    guest->isHospitalityAmuletActivated = c.hospitality;
    CardClass::EffetRepasRelais(guest, meal);
    EXPECT_EQ(guest->piece(), 5 - c.paid);
    EXPECT_EQ(guest->pointDeVictoire(), meal->valeurVictoire + c.bonus);
    // The amulet serves for one meal; left active, it would make the next one free as well.
    EXPECT_FALSE(guest->isHospitalityAmuletActivated);
  }
}

TEST_F(CardEffectsTest, FarmsPayAndSpringsScoreWithMonkeysAtTheBestOnes) {
  struct Case {
    const char *station, *card;
    int coins, points;
    bool monkeys;
  };
  // The farm takes no card, so its entry has none to stack.
  const Case cases[] = {{"Source Chaude", "Mossy Pool", 0, 2, false},
                        {"Ferme", nullptr, 3, 0, false},
                        {"Source Chaude", "Monkey Spring", 0, 3, true}};
  Start({.humans = 3, .computers = 0});
  for (const Case& c : cases) {
    const Ref<PlayerClass> player = Fresh(Traveller::Vadrel, 0);
    if (c.card) Stack(c.card);
    // The player stays on the road between cases, so the search is given the station it stands on.
    const Ref<StationClass> station = StationNamed(c.station, player->idStationOccupied);
    ASSERT_TRUE(Move(player, station)) << c.station;
    EXPECT_EQ(std::pair(player->piece(), player->pointDeVictoire()), std::pair(c.coins, c.points))
        << c.station;
    if (station->type == Kind::SourceChaude) {
      EXPECT_EQ(station->Object().Find<Animator>("Batiment/bat_sourceChaude")->GetBool("isSinge"), c.monkeys)
          << c.card;
    }
  }
}

TEST_F(CardEffectsTest, PowersFireAtTheirStations) {
  // One player walks on through the match and changes traveller at each stop, so the stations have
  // to be visited in this order.
  Start({.expansion = true});
  Ref<PlayerClass> player = Fresh(Traveller::Brevanco, 0);
  Stack("Monkey Spring");
  ASSERT_TRUE(Move(player, StationNamed("Source Chaude")));
  // The spring itself gives 3, as for any traveller without a power there; the fourth point is
  // Brevanco's.
  EXPECT_EQ(player->pointDeVictoire(), 4);

  player = Fresh(Traveller::Corvesti, 1);
  ASSERT_TRUE(Move(player, StationNamed("Temple")));
  // The offering counts although the player's only coin is still there.
  EXPECT_EQ(std::tuple(player->piece(), player->offrandeTemple, player->pointDeVictoire()),
            std::tuple(1, 1, 1));

  player = Fresh(Traveller::Skellibrand, 0);
  ASSERT_TRUE(Move(player, StationNamed("Panorama Montagne")));
  EXPECT_EQ(std::pair(player->piece(), player->niveauPanoramaMontagne), std::pair(1, 1));

  player = Fresh(Traveller::Ostrane, 0);
  Stack("Kuge");
  ASSERT_TRUE(Move(player, Station(14)));
  EXPECT_EQ(player->piece(), 3);

  player = Fresh(Traveller::Lunedrix, 0);
  CharacterClass::Pouvoir_Lunedrix(player, {Card("Tea Caddy"), Card("Tea Bowl"), Card("Straw Hat")});
  EXPECT_EQ(player->collection, Cards{Card("Tea Bowl")});
}

TEST_F(CardEffectsTest, TheDiesLastEntryNeverComesUp) {
  Start();
  Game().gamingRoomDice = {1, 5, 4, 3};
  std::set<int> winnings;
  // A hundred rolls make it practically certain that each of the other three entries comes up. The
  // 5 shows as winnings of 0, and the 3 must be absent.
  for (int roll = 0; roll < 100; ++roll) winnings.insert(Game().RollGamingRoomDie());
  EXPECT_EQ(winnings, (std::set{0, 1, 4}));
}

TEST_F(CardEffectsTest, AStationWithNoCardLeftEndsTheTurnWithoutItsScene) {
  Start({.humans = 3, .computers = 0, .traveller = "Tamberlo"});
  // With the piles empty, neither the stations nor the traveller's power has a card to offer. The
  // turn must still pass on, or RunUntilNextTurn would fail.
  Game().souvenirs.clear();
  Game().rencontres.clear();
  Game().repas.clear();
  for (const char* station : {"Echoppe", "Rencontre", "Relais"}) {
    ASSERT_TRUE(Move(Player(1), StationNamed(station)));
    ASSERT_TRUE(RunUntilNextTurn()) << station;
    EXPECT_FALSE(Player(1)->isMoving);
    EXPECT_TRUE(Turn().IsChoosing());
  }
  EXPECT_THAT(Player(1)->collection, IsEmpty());
  EXPECT_FALSE(Interface().characterPouvoir_Panel->IsActive());
}

TEST_F(CardEffectsTest, MessagesThatNameACardChargeItsPriceOrChangeNothing) {
  struct Case {
    void (PlayerManager::*receiver)(int, const std::string&);
    const char* card;
    int coins;
  };
  // Everyone starts with 5 coins, so Plum Wine at 3 leaves 2, Orlevant's price of 1 leaves 4, and
  // the free ones leave 5.
  const Case cases[] = {{&PlayerManager::ValiderAchatEchoppe, "Plum Wine", 2},
                        {&PlayerManager::ValiderAchatEchoppe, "Sea Bream", 3},  // a coin less for Vadrel
                        {&PlayerManager::EnvoyerItemOrlevant, "Plum Wine", 4},
                        {&PlayerManager::ValiderRepasQuillon, "Sea Bream", 5},
                        {&PlayerManager::EnvoyerObjetShokunin, "Plum Wine", 5},
                        {&PlayerManager::ValiderFreeItemLunedrix, "Straw Hat", 5}};  // one of two copies
  Start();
  for (const Case& c : cases) {
    const Ref<PlayerClass> player = Fresh(Traveller::Vadrel, 5);
    const Ref<CardClass> card = Card(c.card);
    // A meal has to be among those on offer to be chosen; for a souvenir the list is empty from
    // the start.
    Game().savedRepas = card->categorie == CardClass::Categories::Relais ? Cards{card} : Cards();
    (Manager().*c.receiver)(9, c.card);
    (Manager().*c.receiver)(1, "Nothing");
    (Manager().*c.receiver)(1, c.card);
    // The call for player 9 and the one for an unknown card came first, so any effect of theirs
    // would show here as a second card or a wrong sum.
    EXPECT_EQ(player->collection, Cards{card});
    EXPECT_EQ(player->piece(), c.coins) << c.card;
    EXPECT_THAT(Game().savedRepas, IsEmpty());
  }
}

TEST_F(CardEffectsTest, CardsThatAVanishedPeerHeldGoBackUnderTheirPiles) {
  Start();
  const size_t souvenirs = Game().souvenirs.size();
  const Cards drawn = Game().PiocherSouvenirsEchoppe();
  // One of the three drawn cards finds an owner, so just the other two are loose and the pile ends
  // one short.
  CardClass::AcheterSouvenir(Player(1), drawn[1]);
  Game().ReturnLooseCards();
  EXPECT_EQ(Game().souvenirs.size(), souvenirs - 1);
  // The end of the pile is its bottom; the order in which the two return there doesn't matter.
  EXPECT_THAT(Cards(Game().souvenirs.end() - 2, Game().souvenirs.end()),
              ::testing::UnorderedElementsAre(drawn[0], drawn[2]));
}

}  // namespace
