/*
 * Reads the road, the cards and the travellers from three JSON tables and checks that a match can
 * be played with them. Each entry becomes a plain record through a reader for its kind, and rules
 * that span several entries are checked once a list is complete. The road is read before the
 * cards, because the sizes of the piles depend on its stations. Failed rules go to
 * TableEntry::Require, which must not return then: later lines rely on what it has checked.
 */
#include "Scenes/Match/Content/MatchContent.h"

#include <fmt/ranges.h>

#include <ranges>

#include "Scenes/Match/Content/TableEntry.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/_Game/PlateauManager.h"

namespace {

using Category = CardClass::Categories;
using Family = CardClass::Familles;
using Encounter = CardClass::Rencontres;
using Achievement = CardClass::Accomplissements;
using StationType = StationClass::Stations;

// Upper limit for the points of meals and achievements alike.
constexpr int kMostPoints = 20;
constexpr int kMealsForFive = 28;
constexpr int kSpareCards = 4;  // for the powers that draw at inns

// The end scenes and the rankings know the achievements by these names.
std::string NameOfAchievement(Achievement kind) {
  for (const Landscape& landscape : kLandscapes) {
    if (landscape.achievement == kind) return landscape.achievementName;
  }
  static const std::map<Achievement, std::string> kNames{{Achievement::Echoppe, "Le Plus de Souvenirs"},
                                                         {Achievement::Repas, "Le Plus de valeur Repas"},
                                                         {Achievement::Rencontre, "Le Plus de Rencontres"},
                                                         {Achievement::SourceChaude, "Le Plus de Sources"}};
  return kNames.at(kind);
}

CardClass::Panorama LandscapeOf(const TableEntry& entry) {
  return entry.Choice("landscape", CardClass::Panorama::Riziere, CardClass::Panorama::Mer);
}

// The part that meals and both sorts of souvenirs share. The fields not named keep their defaults,
// and that is how later code tells the sorts apart. The id is left for ReadCards to set.
CardRecord ForSale(const TableEntry& entry, Category category) {
  return {.category = category,
          .name = entry.Text("name"),
          .art = entry.Text("art"),
          .price = entry.Number("price", 1, 3)};
}

CardRecord ReadMeal(const TableEntry& entry) {
  CardRecord card = ForSale(entry, Category::Relais);
  card.points = entry.Number("points", 0, kMostPoints);
  return card;
}

CardRecord ReadSouvenir(const TableEntry& entry) {
  CardRecord card = ForSale(entry, Category::Echoppe);
  card.family = entry.Choice("family", Family::Nourriture, Family::Culture);
  return card;
}

// Has the category of an ordinary souvenir, so isLegendary is what keeps the two apart when piles
// and pictures are chosen.
CardRecord ReadLegendary(const TableEntry& entry) {
  CardRecord card = ForSale(entry, Category::Echoppe);
  card.family = entry.Choice("family", Family::Default, Family::Legendary);
  card.text = entry.Text("text");
  card.isLegendary = true;
  return card;
}

CardRecord ReadSpring(const TableEntry& entry) {
  return {.category = Category::SourceChaude,
          .name = entry.Text("name"),
          .art = entry.Text("art"),
          .points = entry.Number("points", 2, 3)};
}

// The name comes from the kind and not from the table. Points are set for the Samurai alone, and a
// landscape is read for Annaibito alone, so other entries need none.
CardRecord ReadEncounter(const TableEntry& entry) {
  const Encounter kind = entry.Choice("kind", Encounter::Samurai, Encounter::Annaibito);
  CardRecord card{
      .category = Category::Rencontre, .name = NameOf(kind), .text = entry.Text("speech"), .encounter = kind};
  if (kind == Encounter::Samurai) card.points = CardClass::kSamuraiPoints;
  if (kind == Encounter::Annaibito) card.landscape = LandscapeOf(entry);
  return card;
}

CardRecord ReadPanorama(const TableEntry& entry) {
  // The lookup can be dereferenced because LandscapeOf accepts only the landscapes from Riziere to
  // Mer. CheckTemplates later searches for the cardName used here.
  const Landscape& landscape = *FindLandscape(LandscapeOf(entry));
  return {.category = Category::Panorama,
          .name = landscape.cardName,
          .art = landscape.slug,
          .landscape = landscape.kind};
}

CardRecord ReadAchievement(const TableEntry& entry) {
  const Achievement kind = entry.Choice("kind", Achievement::Rencontre, Achievement::PanoramaMontagne);
  return {.category = Category::Accomplissements,
          .name = NameOfAchievement(kind),
          .art = entry.Text("art"),
          .points = entry.Number("points", 0, kMostPoints),
          .achievement = kind};
}

// Filed under Rencontre with a fixed price of 1. The calligraphy field is what distinguishes it
// from an encounter.
CardRecord ReadCalligraphy(const TableEntry& entry) {
  const auto kind =
      entry.Choice("kind", CardClass::Calligraphy::Contemplation, CardClass::Calligraphy::Fasting);
  return {.category = Category::Rencontre,
          .name = NameOf(kind),
          .text = entry.Text("text"),
          .price = 1,
          .calligraphy = kind};
}

CardRecord ReadAmulet(const TableEntry& entry) {
  const auto kind = entry.Choice("kind", CardClass::Amulet::Devotion, CardClass::Amulet::Health);
  return {.category = Category::Temple,
          .name = NameOf(kind),
          .text = entry.Text("text"),
          .price = entry.Number("price", 1, 3),
          .amulet = kind};
}

// Ties a list in the table to the function that reads its entries.
struct CardList {
  const char* key;
  CardRecord (*read)(const TableEntry&);
};

// Cards are stored in the order of these rows. A new sort of card needs a reader and a row;
// without the row its list is never read.
constexpr CardList kCardLists[] = {{"meals", ReadMeal},
                                   {"souvenirs", ReadSouvenir},
                                   {"springs", ReadSpring},
                                   {"encounters", ReadEncounter},
                                   {"panoramas", ReadPanorama},
                                   {"achievements", ReadAchievement},
                                   {"calligraphies", ReadCalligraphy},
                                   {"legendary", ReadLegendary},
                                   {"amulets", ReadAmulet}};

// Runs before the card joins the list, so it is not compared with itself. An id may occur once
// among all cards. A name may repeat within a category, as the copies of one card do, but a meal
// and a souvenir cannot share one.
void CheckAgainst(const CardRecord& card, const TableEntry& entry, const std::vector<CardRecord>& earlier) {
  for (const CardRecord& other : earlier) {
    if (other.id == card.id)
      entry.Require(false, fmt::format("id {} is taken by \"{}\"", card.id, other.name));
    if (other.name == card.name)
      entry.Require(other.category == card.category, "its name is used in another pile");
  }
}

// A double station counts twice: one single and two double ones of the same type make 1 + 2 + 2 =
// 5 slots.
int SlotsOf(const std::vector<StationRecord>& road, StationType type) {
  int slots = 0;
  for (const StationRecord& station : road) {
    if (station.kind->type == type) slots += station.isDouble ? 2 : 1;
  }
  return slots;
}

// Needs the finished road and all the cards, since it counts slots in the one and craftsmen in the
// other.
void CheckPileSizes(const TableEntry& table, const MatchContent& content) {
  const auto requireCards = [&](const char* key, int needed) {
    int count = 0;
    // Counts ids, not entries, because an entry with three ids stands for three cards.
    for (const TableEntry& entry : table.Entries(key)) count += int(entry.Numbers("ids", 1).size());
    table.Require(count >= needed,
                  fmt::format("\"{}\" has {} cards; five players need {}", key, count, needed));
  };
  const int craftsmen = int(std::ranges::count(content.cards, Encounter::Shokunin, &CardRecord::encounter));
  requireCards("meals", kMealsForFive);
  requireCards("springs", SlotsOf(content.road, StationType::SourceChaude));
  requireCards("encounters", SlotsOf(content.road, StationType::Rencontre) + kSpareCards);
  // Three cards per shop slot, one for each craftsman in the encounters, and the spare ones. Six
  // slots and two craftsmen would need 18 + 2 + 4 = 24. Legendary cards have their own list and do
  // not count.
  requireCards("souvenirs", 3 * SlotsOf(content.road, StationType::Echoppe) + craftsmen + kSpareCards);
}

// Asks for exactly one card each, so a missing one and a second copy both fail.
void CheckTemplates(const TableEntry& table, const std::vector<CardRecord>& cards) {
  for (const Landscape& landscape : kLandscapes) {
    table.Require(std::ranges::count(cards, landscape.cardName, &CardRecord::name) == 1,
                  fmt::format("\"panoramas\" must have one card for {}", landscape.name));
  }
  // Walks the enum by number, so the achievements must stay consecutive from Rencontre to
  // PanoramaMontagne, and the default value must lie outside them, or ordinary cards would be
  // counted.
  for (int kind = int(Achievement::Rencontre); kind <= int(Achievement::PanoramaMontagne); ++kind) {
    table.Require(std::ranges::count(cards, Achievement(kind), &CardRecord::achievement) == 1,
                  fmt::format("\"achievements\" must have one card for {}", NameOf(Achievement(kind))));
  }
}

// The first day shows every kind of station, and no day goes without a farm to earn coins at.
void CheckDays(const TableEntry& table, const std::vector<StationRecord>& road) {
  const auto& inns = PlateauManager::kInns;
  for (size_t day = 1; day < inns.size(); ++day) {
    // Takes the stations strictly between two inns. With inns at 0 and 14, say, it drops 1 and
    // takes 13, which leaves 1 to 13.
    const auto onTheWay =
        road | std::views::drop(inns[day - 1] + 1) | std::views::take(inns[day] - inns[day - 1] - 1);
    // Compares addresses, which works because ReadStation stores pointers into kStationKinds.
    const auto hasKind = [&](const StationKind& kind) {
      return std::ranges::count(onTheWay, &kind, &StationRecord::kind) > 0;
    };
    for (const StationKind& kind : kStationKinds) {
      // Inns are left out on the first day because the stretch between two inns cannot hold one.
      // From the second day on only the farm is required.
      const bool needed = day == 1 ? kind.type != StationType::Relais : kind.type == StationType::Ferme;
      table.Require(!needed || hasKind(kind),
                    fmt::format("day {} needs a station of kind \"{}\"", day, kind.slug));
    }
  }
}

StationRecord ReadStation(const TableEntry& entry, int id) {
  // Lower and upper limit are the same, so the ids in the table must count up from 0 without a gap
  // and match the position on the road.
  entry.Number("id", id, id);
  const std::string slug = entry.Text("kind");
  const auto kind = std::ranges::find(kStationKinds, slug, &StationKind::slug);
  entry.Require(kind != kStationKinds.end(), fmt::format("unknown kind \"{}\"", slug));
  const bool isInn = kind->type == StationType::Relais;
  // Works both ways: an inn anywhere else fails, and so does another kind of station at an inn's
  // place.
  entry.Require(isInn == (std::ranges::count(PlateauManager::kInns, id) == 1),
                fmt::format("the inns stand at {} and nowhere else", fmt::join(PlateauManager::kInns, ", ")));
  entry.Require(id != 1 || kind->type == StationType::Echoppe, "the tutorial's first stop must be a shop");
  // Keeps a pointer into kStationKinds, not a copy. The mark "double" has no effect on an inn.
  return {&*kind, entry.Flag("double") && !isInn};
}

}  // namespace

MatchContent::MatchContent() {
  ReadRoad();
  ReadCards();
  ReadTravellers();
}

// The length is checked before the days, which are cut out of the road by position.
void MatchContent::ReadRoad() {
  const TableEntry table = TableEntry::Open("road.json");
  for (const TableEntry& entry : table.Entries("stations"))
    road.push_back(ReadStation(entry, int(road.size())));
  table.Require(road.size() == PlateauManager::kLastStation + 1,
                fmt::format("the road must have {} stations", PlateauManager::kLastStation + 1));
  CheckDays(table, road);
  for (const Landscape& landscape : kLandscapes) {
    const auto isViewpoint = [&](const StationRecord& station) {
      // FindLandscape gives null for stations that show no landscape, and null equals none of the
      // addresses compared.
      return FindLandscape(station.kind->name) == &landscape;
    };
    table.Require(
        std::ranges::count_if(road, isViewpoint) >= landscape.parts + 2,
        fmt::format("the road needs {} stations of kind \"{}\"", landscape.parts + 2, landscape.slug));
  }
}

void MatchContent::ReadCards() {
  const TableEntry table = TableEntry::Open("cards.json");
  for (const CardList& list : kCardLists) {
    for (const TableEntry& entry : table.Entries(list.key)) {
      CardRecord card = list.read(entry);
      // One entry makes a card for each of its ids; the copies differ in nothing else.
      for (const int id : entry.Numbers("ids", 1)) {
        card.id = id;
        CheckAgainst(card, entry, cards);
        cards.push_back(card);
      }
    }
  }
  // Both checks look at the whole collection and so must wait until the last list is read.
  CheckPileSizes(table, *this);
  CheckTemplates(table, cards);
  dieFaces = table.Numbers("die", 2);
}

void MatchContent::ReadTravellers() {
  using enum CharacterClass::CharacterName;
  const TableEntry table = TableEntry::Open("travellers.json");
  for (const TableEntry& entry : table.Entries("travellers")) {
    const auto name = entry.Choice("name", Pellardin, Tolvering);
    entry.Require(std::ranges::count(travellers, name, &TravellerRecord::name) == 0,
                  NameOf(name) + " is listed twice");
    // The neutral traveller must be listed with 0 coins; the others start with 3 to 20.
    const int coins = name == Neutre ? entry.Number("coins", 0, 0) : entry.Number("coins", 3, 20);
    travellers.push_back({name, coins, entry.Text("power"), entry.Text("summary")});
  }
  // Goes through the names of the enum, so a traveller added there must also be added to the
  // table. Parsing cannot fail, as the names come from the enum itself.
  for (const char* name : kEnumNames<CharacterClass::CharacterName>) {
    const auto listed = std::ranges::count(travellers, *ParseEnum<CharacterClass::CharacterName>(name),
                                           &TravellerRecord::name);
    table.Require(listed == 1, fmt::format("{} is missing", name));
  }
  // Puts the travellers in the order of the enum, whatever their order in the table.
  std::ranges::sort(travellers, {}, &TravellerRecord::name);
}
