/*
 * Keeps a second set of books for the travellers' coins and compares it with their real purses.
 * Observe turns what was sighted into entries: Follow books one traveller's losses, arrival,
 * gains, offering and die in that order, and Gain passes meals to Eat and shop souvenirs to Shop.
 * Earn and Pay change the counted coins and add a line to the story that a failure prints. Audit
 * compares the books with the purses, so Observe must already have taken in the same frame.
 * Online, accounts this device can't judge are copied from the real purse until a later turn.
 */
#include "Check/Robot/Purse.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>

#include "Check/Robot/Hand.h"
#include "Check/Sandbox.h"
#include "Scenes/Match/Content/MatchContent.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using Traveller = CharacterClass::CharacterName;
using Kind = StationClass::Stations;

constexpr int kFarmCoins = 3;
constexpr int kKugeCoins = 3;
constexpr int kHighestPayingFace = 4;

const MatchContent& Content() {
  return Service<MatchContent>();
}

// The price comes from the content record with the card's id; a card without a record falls back
// on its own cout.
int PrintedPrice(const CardClass& card) {
  const auto& cards = Content().cards;
  const auto record = std::ranges::find(cards, card.id, &CardRecord::id);
  return record == cards.end() ? card.cout : record->price;
}

int StartingCoins(const CharacterClass& traveller) {
  const auto& travellers = Content().travellers;
  const auto record = std::ranges::find(travellers, traveller.nom, &TravellerRecord::name);
  return record == travellers.end() ? 0 : record->coins;
}

// The die's last face is never rolled; a face of 1 to 4 pays that many coins, any other nothing.
bool IsAWinning(int coins) {
  const std::vector<int>& faces = Content().dieFaces;
  return std::any_of(faces.begin(), faces.end() - 1,
                     [&](int face) { return coins == (face >= 1 && face <= kHighestPayingFace ? face : 0); });
}

// A basket of two or more souvenirs costs its total less the cheapest one.
int BasketPrice(const std::vector<int>& prices) {
  const int total = std::accumulate(prices.begin(), prices.end(), 0);
  return prices.size() < 2 ? total : total - std::ranges::min(prices);
}

// Online, a purse is judged on the device that plays its traveller's turns: the others only hear of them.
bool Judges(const PlayerClass& player) {
  const GameManager& game = *GameManager::gm;
  if (!game.onlineGame || player.isNeutre) return true;
  return player.isIA ? game.IsMasterClient() : player.IsLocalHuman();
}

bool IsStall(const CardClass& card) {
  return card.categorie == CardClass::Categories::Echoppe && !card.isLegendary &&
         card.callygraphy == CardClass::Calligraphy::Default;
}

std::string Describe(const PlayerClass& player) {
  return fmt::format("Player {} ({}{})", player.id, NameOf(player.personnage->nom),
                     player.isIA ? ", computer" : "");
}

void Earn(auto& account, int coins, std::string_view why) {
  account.coins += coins;
  account.story.push_back(fmt::format("+{} {}", coins, why));
}

// The counted purse stops at zero: 2 coins less a price of 3 leaves 0, while the story still shows
// the full -3.
void Pay(auto& account, int coins, std::string_view why) {
  account.coins = std::max(account.coins - coins, 0);
  account.story.push_back(fmt::format("-{} {}", coins, why));
}

}  // namespace

void Purses::Observe(const Sightings& seen) {
  // carriesOver_ is used up only when a new match is really seen, so it can be set well ahead. A
  // resumed match skips the whole block and keeps its accounts.
  if (seen.IsNewMatch() && !std::exchange(carriesOver_, false)) {
    // Online, a scene built anew in the middle of a match hears the purses from the room.
    joinsLate_ = std::exchange(joinsUnderWay_, false) || (GameManager::gm->onlineGame && !accounts_.empty());
    accounts_.clear();
  }
  // Asked once per call, ahead of the loop, because the answer is true only at the moment the
  // panel appears and asking again would lose it.
  const bool anseforRolls = SeesAnseforRoll();
  const Ref<PlayerClass> mover = UIManager::uim ? UIManager::uim->currentPlayer : nullptr;
  for (const Sighting& sighting : seen.Changes()) {
    const PlayerClass& player = *sighting.player;
    auto [account, isNew] = accounts_.try_emplace(player.id);
    if (isNew) Open(account->second, player);
    // A first sighting only opens the account; the coins set by Open already stand for it, so
    // nothing is booked on top.
    if (sighting.isFirst) continue;
    // One who takes over a purse starts from it at the next hand-over: what was sent before may still come.
    const int turn = PlayerManager::pmscript->turn.Number();
    // Assigning a fresh Account also drops the basket, the pending powers and any noted problem.
    // Distrust in turn 7 gives trustedFrom 8, so the real purse is copied during turn 7 and
    // counting resumes from turn 8. For a player judged elsewhere this repeats at each of his
    // changes, which keeps pushing the turn forward.
    if (isDistrusted_ || !Judges(player)) account->second = {.trustedFrom = turn + 1};
    if (turn < account->second.trustedFrom) {
      account->second.coins = player.piece();
      account->second.story = {fmt::format("{} as the room had it", player.piece())};
      continue;
    }
    // The stake is booked before Follow, which then settles the roll in the same pass.
    if (anseforRolls && sighting.player == mover && player.Is(Traveller::Ansefor)) {
      Pay(account->second, 1, "staked on the Ansefor die");
      account->second.rollsTheDie = true;
    }
    Follow(account->second, sighting, seen);
  }
  // Cleared after the loop so that one call to Distrust covers every traveller who changed in this
  // frame.
  isDistrusted_ = false;
}

void Purses::Open(Account& account, const PlayerClass& player) {
  // The neutral traveller never pays nor earns: he keeps whatever he was seated with.
  const bool asItStands = player.isNeutre || joinsLate_;
  account = {.coins = asItStands ? player.piece() : StartingCoins(*player.personnage)};
  account.story.push_back(fmt::format("{} to start with", account.coins));
}

// The order matters. Losses come first, so that a Hospitality amulet spent in this frame pays for
// the meal gained in it; the arrival empties the basket before purchases fill it. The die comes
// last because Roll takes its win from the difference between the real purse and the counted one,
// which must lack nothing else by then.
void Purses::Follow(Account& account, const Sighting& sighting, const Sightings& seen) {
  const PlayerClass& player = *sighting.player;
  if (player.isNeutre) return;
  for (const Ref<CardClass>& card : sighting.lost) Lose(account, *card);
  if (sighting.hasArrived) Arrive(account, player);
  Gain(account, player, sighting.gained, seen);
  if (sighting.offered > 0) Pay(account, sighting.offered, "offered at the temple");
  if (std::exchange(account.rollsTheDie, false)) Roll(account, player);
}

void Purses::Arrive(Account& account, const PlayerClass& player) {
  // Basket rules hold for one shop visit, so any arrival starts a new basket.
  account.basket.clear();
  const StationClass& station = *player.stationActuelle;
  const std::string where = fmt::format("at station {}", station.id);
  if (station.type == Kind::Ferme) Earn(account, kFarmCoins, "from the farm " + where);
  if (station.type == Kind::Temple && player.Is(Traveller::Corvesti))
    Earn(account, 1, "Corvesti's coin " + where);
  if (station.type == Kind::Panorama && player.Is(Traveller::Skellibrand))
    Earn(account, 1, "Skellibrand's coin " + where);
}

// An amulet that leaves the collection counts as used: Fortune is settled by Roll later in the
// same pass, while Hospitality waits for the next meal that has to be paid.
void Purses::Lose(Account& account, const CardClass& card) {
  if (card.amulet == CardClass::Amulet::Fortune) account.rollsTheDie = true;
  if (card.amulet == CardClass::Amulet::Hospitality) account.isTreated = true;
}

// The order of the tests decides the price. Stall souvenirs are gathered and priced together at
// the end, since the discounts depend on the whole purchase. An amulet that comes back unspent
// must be caught before the amulet test, which would charge for it again.
void Purses::Gain(Account& account, const PlayerClass& player, const Cards& gained, const Sightings& seen) {
  using Category = CardClass::Categories;
  const bool atShop = player.stationActuelle->type == Kind::Echoppe;
  Cards stall;
  for (const Ref<CardClass>& card : gained) {
    const CardClass& c = *card;
    if (c.categorie == Category::Relais) {
      Eat(account, player, c, seen);
    } else if (IsStall(c)) {
      // Away from a shop, a souvenir is a gift: the craftsman's, or Morvath's at an inn.
      if (atShop) stall.push_back(card);
    } else if (c.isLegendary) {
      Pay(account, PrintedPrice(c), "for " + c.nom);
    } else if (c.callygraphy != CardClass::Calligraphy::Default) {
      Pay(account, 1, "for the calligraphy " + c.nom);
    } else if (ComesBackUnspent(c)) {
      // Lose took this amulet's departure for a use, so its return withdraws the promised meal.
      if (c.amulet == CardClass::Amulet::Hospitality) account.isTreated = false;
      account.story.push_back("the unspent " + c.nom + " back");
    } else if (c.amulet != CardClass::Amulet::Default) {
      Pay(account, PrintedPrice(c), "for the amulet " + c.nom);
    } else if (c.categorie == Category::Rencontre) {
      if (c.rencontreNom == CardClass::Rencontres::Kuge) Earn(account, kKugeCoins, "from the Kuge");
      if (c.rencontreNom == CardClass::Rencontres::Miko) Earn(account, 1, "from the Miko");
      if (player.Is(Traveller::Falbrin) && !GameManager::HasExpansion()) Earn(account, 1, "Falbrin's coin");
    }
  }
  if (!stall.empty()) Shop(account, player, stall);
}

// The meal pile is a queue: a first arrival lays one meal more than there are travellers from its top, and
// Quillon's free meal is the top card left after that.
void Purses::Eat(Account& account, const PlayerClass& player, const CardClass& meal, const Sightings& seen) {
  const Cards& pile = seen.MealsBefore();
  // Compares addresses, so it finds this very card and not another of the same kind.
  const auto place = std::ranges::find(pile, &meal, &Ref<CardClass>::Pointer);
  // A card now in savedRepas that was in the pile before shows that the table was laid in this
  // frame.
  const bool laidNow = std::ranges::any_of(GameManager::gm->savedRepas, [&](const Ref<CardClass>& card) {
    return std::ranges::count(pile, card) > 0;
  });
  // With 4 travellers, 5 meals are laid, at places 0 to 4 of the old pile, and the free one is at
  // place 5. If nothing was laid now, any meal straight from the pile lies beyond the table. A
  // short pile limits the count.
  const size_t laid = laidNow ? std::min(PlayerManager::pmscript->players.size() + 1, pile.size()) : 0;
  const bool fromTable = place == pile.end() || size_t(place - pile.begin()) < laid;
  if (!fromTable && player.Is(Traveller::Quillon))
    return account.story.push_back("Quillon's free " + meal.nom);
  if (std::exchange(account.isTreated, false)) return account.story.push_back("a Hospitality " + meal.nom);
  const int discount = player.Is(Traveller::Vadrel) ? 1 : 0;
  Pay(account, std::max(PrintedPrice(meal) - discount, 0), "for " + meal.nom);
}

// Needs at least one souvenir, as the largest and the first price are read; Gain sees to that.
void Purses::Shop(Account& account, const PlayerClass& player, const Cards& souvenirs) {
  std::vector<int> prices;
  for (const Ref<CardClass>& card : souvenirs) prices.push_back(PrintedPrice(*card));
  const std::string what = fmt::format("for {}", fmt::join(prices, " + "));
  if (player.Is(Traveller::Lunedrix)) {
    // Lunedrix pays what the purchase adds to the basket's price. With a 1 in the basket, a 3
    // raises it from 1 to 3 and costs 2; a further 2 raises it to 5 and costs 2 again.
    const int before = BasketPrice(account.basket);
    account.basket.insert(account.basket.end(), prices.begin(), prices.end());
    return Pay(account, BasketPrice(account.basket) - before, what + ", Lunedrix's basket");
  }
  int total = std::accumulate(prices.begin(), prices.end(), 0);
  if (player.Is(Traveller::Orlevant) && player.isIA) {
    // A pack of 1, 2 and 3 comes to 6 less 2, so 4.
    total -= std::ranges::max(prices) - 1;  // the dearest of his pack for one coin
  } else if (player.Is(Traveller::Orlevant) && account.basket.empty()) {
    total -= prices.front() - 1;  // the first of the visit for one coin
  }
  // Filled only after the test above, which relies on an empty basket to recognise the first
  // purchase of the visit.
  account.basket.insert(account.basket.end(), prices.begin(), prices.end());
  Pay(account, total, what);
}

// The die is chance: whatever it paid must be one of its faces.
void Purses::Roll(Account& account, const PlayerClass& player) {
  const int won = player.piece() - account.coins;
  if (!IsAWinning(won)) {
    account.problem = fmt::format("{} won {} coins from the die, which no face pays", Describe(player), won);
    return;
  }
  Earn(account, won, "from the die");
}

// True only in the call where the outcome goes from hidden to shown. A missing panel counts as
// hidden, so the next appearance is noticed again.
bool Purses::SeesAnseforRoll() {
  const Ref<SceneObject> panel = UIManager::uim ? UIManager::uim->characterPouvoir_Panel : nullptr;
  const Ref<SceneObject> outcome = panel ? panel->Find("Panel/Ansefor_Panel/Outcome") : nullptr;
  const bool shown = outcome && outcome->IsActiveInTree();
  const bool wasShown = std::exchange(anseforShown_, shown);
  return shown && !wasShown;
}

void Purses::Audit() {
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    const auto account = accounts_.find(player->id);
    if (!player->personnage || account == accounts_.end() || !Judges(*player)) continue;
    if (PlayerManager::pmscript->turn.Number() < account->second.trustedFrom) continue;
    Account& a = account->second;
    // A noted problem goes first, because it explains the difference in coins that would otherwise
    // be reported.
    if (!a.problem.empty()) throw PlayFailure(a.problem);
    if (player->piece() != a.coins) {
      throw PlayFailure(fmt::format("{} has {} coins, not {}: {}", Describe(*player), player->piece(),
                                    a.coins, fmt::join(a.story, ", ")));
    }
    // Reached only when the purse agrees, so the next story starts from a confirmed amount.
    a.story = {fmt::format("{} at the last hand-over", a.coins)};
  }
}
