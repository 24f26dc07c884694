/*
 * Turns a player's collection into points, one method for each category of card, and works out the
 * extra points of calligraphies. The category methods return a total and leave the score alone,
 * while CalligraphyBonusPoints adds to it through AddNonCollectionPoints.
 */
#include <numeric>
#include <ranges>

#include "Platform/Storage/Prefs.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

using Category = CardClass::Categories;
using Family = CardClass::Familles;

constexpr int kCherryTreePoints = 2;
constexpr int kLegendaryBladePoints = 8;

int CountSouvenirs(const PlayerClass& p, Family family) {
  return int(std::ranges::count(p.CardsOf(Category::Echoppe), family, &CardClass::echoppeFamille));
}

int SumOfPoints(const Cards& cards) {
  int points = 0;
  for (const Ref<CardClass>& card : cards) points += card->valeurVictoire;
  return points;
}

// Refreshes the ind_ counters from the collection. TakeOver also copies four of them to the
// computer that replaces a leaver. Souvenirs of the Default family go to ind_divers, which stays
// outside the sets.
void RecountFamilies(PlayerClass& p) {
  p.ind_nourriture = CountSouvenirs(p, Family::Nourriture);
  p.ind_culture = CountSouvenirs(p, Family::Culture);
  p.ind_accessoire = CountSouvenirs(p, Family::Accessoire);
  p.ind_vetement = CountSouvenirs(p, Family::Vetement);
  p.ind_legendary = CountSouvenirs(p, Family::Legendary);
  p.ind_divers = CountSouvenirs(p, Family::Default);
}

// A set takes one souvenir of each family. They score 1, 3, 5, 7 and 9, which adds up to the size squared.
int PointsOfSets(const std::array<int, 5>& families) {
  int points = 0;
  // Set number n holds the families with at least n souvenirs. Counts 3, 1, 2, 0 and 1 give sets
  // of 4, 2 and 1, so 16 + 4 + 1 = 21; with no souvenir the loop does not run and the result is 0.
  for (int set = 1; set <= std::ranges::max(families); ++set) {
    const int size = int(std::ranges::count_if(families, [set](int count) { return count >= set; }));
    points += size * size;
  }
  return points;
}

// With 7 souvenirs, Emaki brings 6, one for each of the others, and Murasame a flat 8, together
// 14. Each matching card pays separately.
int LegendaryBonus(const Cards& collection, int souvenirCount) {
  int points = 0;
  for (const Ref<CardClass>& card : collection) {
    if (card->nom == "Emaki" || card->nom == "Shodo") points += souvenirCount - 1;
    if (card->nom == "Kestravel" || card->nom == "Murasame") points += kLegendaryBladePoints;
  }
  return points;
}

// Returns the awards one by one, since CalligraphyBonusPoints adds each with a call of its own. An
// empty list means no bonus.
std::vector<int> AwardsOf(CardClass::Calligraphy calligraphy, const PlayerClass& p) {
  using enum CardClass::Calligraphy;
  std::vector<int> awards;
  switch (calligraphy) {
    case Foresight:
      return {2 * p.piece()};
    case Patience:
      // Rewards the place in the turn order: 6 for the first, 4 for the second, 2 for everyone
      // after.
      return {p.ordre == 1 ? 6 : p.ordre == 2 ? 4 : 2};
    case Fasting:
      // Each meal card lowers the award by 3, counted down from kLastDay.
      return {3 * (PlayerManager::kLastDay - int(p.CardsOf(Category::Relais).size()))};
    case Contemplation:
      awards.push_back(p.niveauCerisier);
      // Sea, mountain, then rice field: the landscapes from the longest down.
      for (const Landscape& landscape : std::views::reverse(kLandscapes)) {
        if (landscape.IsCompletedBy(p)) awards.push_back(3);
      }
      break;
    case Nostalgia:
      for (const Ref<CardClass>& card : p.CardsOf(Category::Echoppe))
        awards.push_back(card->isLegendary ? 2 : 1);
      break;
    case Perfection:
      for (const Ref<CardClass>& card : p.collection) {
        // Encounter cards that carry a calligraphy bring 1 and achievements 2, so three of the
        // former and two of the latter make 7.
        if (card->categorie == Category::Rencontre && card->callygraphy != Default) awards.push_back(1);
        if (card->categorie == Category::Accomplissements) awards.push_back(2);
      }
      break;
    case Default:
      break;
  }
  return awards;
}

}  // namespace

int PlayerManager::HowManyCollectionSouvenirPoints(const Ref<PlayerClass>& p) {
  // Has to run first, because both the sets and the legendary bonus read the counters it
  // refreshes.
  RecountFamilies(*p);
  const std::array families{p->ind_nourriture, p->ind_culture, p->ind_accessoire, p->ind_vetement,
                            p->ind_legendary};
  const int points = PointsOfSets(families);
  if (Prefs::GetInt("PlayWithWendlecott") != 1) return points;
  // The sum starts from ind_divers, so souvenirs outside the sets still count for Emaki and Shodo.
  return points +
         LegendaryBonus(p->collection, std::accumulate(families.begin(), families.end(), p->ind_divers));
}

int PlayerManager::HowManyCollectionPanoramaPoints(const Ref<PlayerClass>& p) {
  int points = kCherryTreePoints *
               int(std::ranges::count(p->collection, CardClass::Panorama::Cerisier, &CardClass::panorama));
  for (const Landscape& landscape : kLandscapes) points += Landscape::PointsAt(landscape.LevelOf(*p));
  return points;
}

int PlayerManager::HowManyCollectionRepasPoints(const Ref<PlayerClass>& p) {
  return SumOfPoints(p->CardsOf(Category::Relais));
}

int PlayerManager::HowManyCollectionAccomplissementPoints(const Ref<PlayerClass>& p) {
  return SumOfPoints(p->CardsOf(Category::Accomplissements));
}

int PlayerManager::HowManyCollectionSourceChaudePoints(const Ref<PlayerClass>& p) {
  Cards springs = p->CardsOf(Category::SourceChaude);
  // These cards add no points here, yet Recount still counts every card of the category towards
  // the hot spring achievement.
  std::erase_if(springs, [](const Ref<CardClass>& card) { return card->nom == "Bathouse"; });
  return SumOfPoints(springs);
}

int PlayerManager::HowManyCollectionRencontrePoints(const Ref<PlayerClass>& p) {
  return SumOfPoints(p->CardsOf(Category::Rencontre));
}

// Numbers a souvenir by how many of its family the player holds, so the second Culture card gets 2
// and FindASouvenirSet returns it with set 2. The card is counted only if it is already in the
// collection.
void PlayerManager::SetSouvenirValeurSet(const Ref<PlayerClass>& p, const Ref<CardClass>& card) {
  const Family family = card->echoppeFamille;
  if (family == Family::Default || family == Family::None || family == Family::Legendary) return;
  card->valeurSet = CountSouvenirs(*p, family);
}

Cards PlayerManager::FindASouvenirSet(const Ref<PlayerClass>& p, int setID) {
  Cards set = p->CardsOf(Category::Echoppe);
  std::erase_if(set, [setID](const Ref<CardClass>& card) { return card->valeurSet != setID; });
  return set;
}

void PlayerManager::CalligraphyBonusPoints(const Ref<PlayerClass>& p, const std::string& calligraphyName) {
  // A name that matches no calligraphy becomes Default, which brings nothing.
  const auto calligraphy =
      ParseEnum<CardClass::Calligraphy>(calligraphyName).value_or(CardClass::Calligraphy::Default);
  const int before = p->pointDeVictoire();
  for (const int award : AwardsOf(calligraphy, *p)) AddNonCollectionPoints(p, award);
  p->pointsDeVictoireCalligraphies = p->pointDeVictoire() - before;
}
