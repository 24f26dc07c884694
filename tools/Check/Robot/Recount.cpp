/*
 * Adds up a player's score from his collection and offerings. RecountPoints takes what depends on
 * the whole collection from SouvenirSets and Panoramas, then goes through the cards one by one for
 * CardPoints. A final rank other than 0 brings in the temple and calligraphy bonuses as well, and
 * the temple bonus also looks at the other players' offerings.
 */
#include "Check/Robot/Recount.h"

#include <algorithm>
#include <map>
#include <set>

#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

using Category = CardClass::Categories;
using Traveller = CharacterClass::CharacterName;

int Count(const PlayerClass& player, const std::function<bool(const CardClass&)>& matches) {
  return int(std::ranges::count_if(player.collection, [&](const auto& card) { return matches(*card); }));
}

int Count(const PlayerClass& player, Category category) {
  return Count(player, [&](const CardClass& card) { return card.categorie == category; });
}

// The nth souvenir of a family joins the nth set, so a set never holds a family twice. Three of
// one family and two of another make sets of 2, 2 and 1, worth 4 + 4 + 1 = 9.
int SouvenirSets(const PlayerClass& player) {
  std::map<CardClass::Familles, int> held;
  std::map<int, int> setSizes;
  for (const Ref<CardClass>& card : player.collection) {
    const bool joinsSets = card->echoppeFamille != CardClass::Familles::Default;
    if (card->categorie == Category::Echoppe && joinsSets) ++setSizes[++held[card->echoppeFamille]];
  }
  int points = 0;
  for (const auto& [set, size] : setSizes) points += size * size;
  return points;
}

// The nth card of the same panorama is worth n, so three of them give 1 + 2 + 3 = 6.
int Panoramas(const PlayerClass& player) {
  std::map<CardClass::Panorama, int> painted;
  int points = 0;
  for (const Ref<CardClass>& card : player.collection) {
    if (card->categorie == Category::Panorama) points += ++painted[card->panorama];
  }
  return points;
}

int CardPoints(const PlayerClass& player, const CardClass& card) {
  // The bool becomes 1 or 0, one point more for each hot spring or achievement card.
  const int bather = player.Is(Traveller::Brevanco);
  switch (card.categorie) {
    case Category::Relais:
      return card.valeurVictoire + (player.Is(Traveller::Drusk) ? card.cout : 0);
    case Category::SourceChaude:
    case Category::Accomplissements:
      return card.valeurVictoire + bather;
    case Category::Rencontre:
      return (card.rencontreNom == CardClass::Rencontres::Samurai ? 3 : 0) +
             (player.Is(Traveller::Falbrin) && !GameManager::HasExpansion());
    case Category::Echoppe:
      // The count includes this card, hence the one taken off: with four souvenirs in all it is
      // worth 3.
      if (card.nom == "Emaki" || card.nom == "Shodo") return Count(player, Category::Echoppe) - 1;
      return card.nom == "Kestravel" || card.nom == "Murasame" ? 8 : 0;
    default:
      return 0;
  }
}

int TempleBonus(const PlayerClass& player) {
  if (player.offrandeTemple == 0) return 0;
  // Equal offerings count once, and the neutral traveller's count too. With offerings of 8, 5 and
  // 5, both fives have one greater amount and earn 7.
  std::set<int> greater;
  for (const Ref<PlayerClass>& other : PlayerManager::pmscript->players) {
    if (other->offrandeTemple > player.offrandeTemple) greater.insert(other->offrandeTemple);
  }
  return std::array{10, 7, 4, 2, 0}.at(greater.size());
}

// The bonus of one calligraphy card, computed from the state at the end. Default gives 0, so the
// caller can pass every card.
int CalligraphyBonus(const PlayerClass& player, CardClass::Calligraphy kind) {
  using enum CardClass::Calligraphy;
  switch (kind) {
    case Foresight:
      return 2 * player.piece();
    case Contemplation:
      // Each finished panorama adds 3; the comparisons count as 0 or 1, and the three levels
      // differ because the panoramas differ in length.
      return 3 * ((player.niveauPanoramaRiziere == 3) + (player.niveauPanoramaMontagne == 4) +
                  (player.niveauPanoramaMer == 5));
    case Nostalgia:
      // A legendary card of the Echoppe category is counted in both terms, so it is worth 2.
      return Count(player, Category::Echoppe) + Count(player, &CardClass::isLegendary);
    case Patience:
      // An ordre of 1 gives 6 and 2 gives 4; from 3 on it stays at 2.
      return std::max(2, 8 - 2 * player.ordre);
    case Perfection:
      // The card itself is among the calligraphies counted.
      return Count(player, [](const CardClass& card) { return card.callygraphy != Default; }) +
             2 * Count(player, Category::Accomplissements);
    case Fasting:
      // Two meals in the collection give 6 points, four give none.
      return 3 * (4 - Count(player, Category::Relais));
    case Default:
      break;
  }
  return 0;
}

}  // namespace

int RecountPoints(const PlayerClass& player) {
  // Before the ending the rank is still 0, which keeps the bonuses out of scores recounted in
  // mid-match.
  const bool ranked = player.classementfinal != 0;
  int points =
      player.offrandeTemple + SouvenirSets(player) + Panoramas(player) + (ranked ? TempleBonus(player) : 0);
  for (const Ref<CardClass>& card : player.collection) {
    points += CardPoints(player, *card) + (ranked ? CalligraphyBonus(player, card->callygraphy) : 0);
  }
  return points;
}
