/*
 * Sets up matches in the real scene and rearranges them for tests. Load writes the preferences
 * that the scene starts from, and Start goes on through the traveller choice and the opening until
 * human 1 can move. The other helpers change players, stations, cards and the turn directly,
 * keeping the linked fields in step as they go.
 */
#include "Support/MatchTest.h"

#include "Check/ReversedRoad.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Image.h"
#include "Scripts/MyExtensions.h"

namespace {

constexpr float kOpeningSeconds = 3;

void DealQuietTravellers(const std::string& firstHumans) {
  // The first human's traveller is struck from the list, so nobody gets it twice. With "Peyl"
  // chosen, player 2 gets "Tolvering" and player 3 "Skellibrand". An id beyond the list throws.
  std::vector<std::string> quiet{"Tolvering", "Peyl", "Skellibrand", "Brevanco", "Falbrin", "Lunedrix"};
  std::erase(quiet, firstHumans);
  for (const Ref<PlayerClass>& player : MatchTest::Manager().players) {
    if (player->isNeutre) continue;
    const std::string name = player->id == 1 ? firstHumans : quiet.at(player->id - 2);
    MatchTest::Manager().ChoseCharacterPlayer(player, name);
    player->iaScript->DeterminerProfils(name);
    MatchTest::Interface().SetMeshCharacter(player);
  }
}

void LetFirstHumanLeaveFirst() {
  PlayerManager& manager = MatchTest::Manager();
  const Ref<PlayerClass> human = MatchTest::Player(1);
  // Swaps places with the player of the highest `ordre`, who would have led, so that the values
  // stay distinct.
  std::swap(human->ordre, (*std::ranges::max_element(manager.players, {}, &PlayerClass::ordre))->ordre);
  // Emptied first, so that nobody is still listed from the old order when the players are placed
  // again.
  manager.startRelais->occupants.clear();
  manager.PlacePlayersOnStart();
  manager.IndicateWhoIsFirst(manager.OpenTurn(), false);
}

}  // namespace

// The preferences and the reversal have to be set before the scene loads, since the load starts
// the match.
void MatchTest::Load(const MatchSetup& setup) {
  Prefs::SetInt("nbJoueurs", setup.humans);
  Prefs::SetInt("nbIA", setup.computers);
  Prefs::SetString("SoloTravelerChoice", setup.traveller);
  Prefs::SetInt("PlayWithWendlecott", setup.expansion);
  if (setup.reversed) ReverseNextMatch(GetWorld());
  GetWorld().LoadScene("mainLocal");
  Step();
}

void MatchTest::Start(const MatchSetup& setup) {
  Load(setup);
  if (setup.humans > 1) {
    DealQuietTravellers(setup.traveller);
    Interface().tuto2playersAsking->SetActive(false);
    Game().ShowGameView();
  }
  // Without a human there is nobody to put first, so the match is left to run as it was loaded.
  if (setup.humans == 0) return;
  LetFirstHumanLeaveFirst();
  Run(kOpeningSeconds);
}

Ref<StationClass> MatchTest::StationNamed(const std::string& nom, int after) {
  // Starts one beyond `after`, so passing the id of the last find gives the next station of that
  // name, and null when there is none.
  for (int id = after + 1; id <= PlateauManager::kLastStation; ++id) {
    if (Station(id)->nom == nom) return Station(id);
  }
  return nullptr;
}

void MatchTest::Become(const Ref<PlayerClass>& player, Traveller traveller) {
  const Ref<CharacterClass> wanted = *std::ranges::find(Game().allvoyageurs, traveller, &CharacterClass::nom);
  for (const Ref<PlayerClass>& other : Manager().players) {
    // Whoever holds the wanted traveller takes the player's present one in exchange, so no two
    // players share a traveller.
    if (other->personnage == wanted) other->personnage = player->personnage;
  }
  player->personnage = wanted;
  // The medallions show who is who, as they would have since the choice.
  for (const Ref<PlayerClass>& other : Manager().players) {
    const Ref<SceneObject> medallion = Interface().MedallionOf(other);
    if (medallion && other->personnage)
      medallion->Find<Image>("Medaillon")->picture = other->personnage->portrait;
  }
}

void MatchTest::Put(const Ref<PlayerClass>& player, const Ref<StationClass>& station) {
  // The old station must let go of him before `stationActuelle` changes, or he would be listed at
  // both.
  player->stationActuelle->RetirerUnOccupant(player);
  station->occupants.push_back(player);
  player->stationActuelle = station;
  player->idStationOccupied = station->id;
  player->isLastArrived = station->IsFull();
  // Counts him already: at a station with 4 places the first to arrive gets 4 - 1 + 1 = 4, and the
  // last gets 1.
  player->ordreRelais = station->emplacements - int(station->occupants.size()) + 1;
  player->StandOn(*station->StandPoint(int(station->occupants.size())));
}

void MatchTest::GiveTurnTo(const Ref<PlayerClass>& player) {
  // Raises the turn number as well, so that code comparing numbers sees a new turn.
  Turn().Set(Turn().Number() + 1, player);
  Manager().IndicateWhoIsFirst(Manager().NameMover(), false);
}

Ref<CardClass> MatchTest::Give(const Ref<PlayerClass>& player, const std::string& nom) {
  const Ref<CardClass> card = Stack(nom);
  // Stack has brought the card to the front. A card without a draw pile is given all the same,
  // with nothing to remove.
  if (Cards* pile = Game().DrawPileOf(*card)) MyExtensions::RemoveFirst(*pile, card);
  player->collection.push_back(card);
  PlayerManager::SetSouvenirValeurSet(player, card);
  Manager().UpdateCollectionPoints(player);
  return card;
}

Ref<CardClass> MatchTest::Stack(const std::string& nom) {
  Cards* pile = Game().DrawPileOf(*Card(nom));
  if (!pile) return Card(nom);
  const auto found = std::ranges::find(*pile, nom, &CardClass::nom);
  if (found == pile->end()) throw std::logic_error("No " + nom + " is left in its pile.");
  // Only the found card moves: with C wanted, A B C becomes C A B.
  std::rotate(pile->begin(), found, found + 1);
  return pile->front();
}

bool MatchTest::Move(const Ref<PlayerClass>& player, const Ref<StationClass>& station) {
  GiveTurnTo(player);
  return Manager().DeplacerJoueurSurStation(station);
}

bool MatchTest::RunUntilNextTurn() {
  // The number is taken when the call is made, so any change from it ends the wait.
  return RunUntil([number = Turn().Number()] { return Turn().Number() != number; }, 60);
}
