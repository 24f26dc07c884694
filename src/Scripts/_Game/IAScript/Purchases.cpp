/*
 * Decides what the computer player eats and buys, and when it spends its amulets. At an inn it
 * draws at random among the meals it can have; at a shop it weighs each pack of souvenirs by how
 * many missing families it serves. Choosing is not free of side effects: it can spend an amulet,
 * pay back a bargain or, for Quillon, carry out the whole meal. The visit methods then settle the
 * shared card lists and, online, pass the result on.
 */
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using Traveller = CharacterClass::CharacterName;
using Amulet = CardClass::Amulet;

// Singles, then pairs, then all three, of as many souvenirs as were drawn.
std::vector<Cards> PacksOf(const Cards& drawn) {
  static const std::vector<std::vector<size_t>> kPacks{{0}, {1}, {2}, {0, 1}, {0, 2}, {1, 2}, {0, 1, 2}};
  std::vector<Cards> packs;
  for (const std::vector<size_t>& spots : kPacks) {
    // The spots rise within each pack, so checking the last one is enough. With two souvenirs
    // drawn, {0}, {1} and {0, 1} remain; with none, no pack does.
    if (spots.back() >= drawn.size()) continue;
    Cards& pack = packs.emplace_back();
    for (const size_t spot : spots) pack.push_back(drawn[spot]);
  }
  return packs;
}

// A bargain is paid back before the pack is paid for in full.
void RefundBargain(PlayerClass& buyer, const Cards& pack) {
  // The pack must not be empty, which holds for those made by PacksOf.
  const auto [cheapest, dearest] = std::ranges::minmax(pack, {}, &CardClass::cout);
  const bool getsOneFree = buyer.Is(Traveller::Lunedrix) && pack.size() >= 2;
  if (!getsOneFree && !buyer.Is(Traveller::Orlevant)) return;

  // For a pack costing 1, 2 and 3, Lunedrix gets back 1, the price of the cheapest. For one
  // costing 2 and 3, Orlevant gets back 3 - 1 = 2, so that the dearest costs him a single coin.
  const int refund = getsOneFree ? cheapest->cout : dearest->cout - 1;
  buyer.SetPiece(buyer.piece() + refund);
  PlayerManager::pmscript->Send("SendCoinsToPlayerCollection", To::Others, buyer.id, refund);
}

// The meal stands in saveRepasToggle only while its effect runs, and it leaves the table
// afterwards.
void EatFromTheTable(const Ref<PlayerClass>& guest, const Ref<CardClass>& meal) {
  UIManager::uim->saveRepasToggle = meal;
  CardClass::EffetRepasRelais(guest, meal);
  MyExtensions::RemoveFirst(GameManager::gm->savedRepas, meal);
  UIManager::uim->saveRepasToggle = nullptr;
}

}  // namespace

void IAScript::VisitInn() {
  GameManager& game = *GameManager::gm;
  const Ref<StationClass> inn = myPlayerClass->stationActuelle;
  // Offline, the move has already used the power. The match's own last inn: on the reversed road the board's
  // end inn is the one where the journey began.
  if (game.onlineGame && inn != PlayerManager::pmscript->endRelais) UseInnPower();
  // Only a lone occupant has the meals laid out; whoever comes later chooses among those still in
  // savedRepas.
  if (inn->occupants.size() == 1) game.LayOutMeals();

  const Ref<CardClass> meal = ChoixDuRepas(game.savedRepas);
  // Quillon's meal has already taken effect inside ChoixDuRepas, so eating it here would count it
  // twice.
  if (meal && !myPlayerClass->Is(Traveller::Quillon)) EatFromTheTable(myPlayerClass, meal);
  game.Send("UpdateRepasCards", To::Others, IdsOf(game.savedRepas));
}

Ref<CardClass> IAScript::ChoixDuRepas(Cards meals) {
  if (myPlayerClass->Is(Traveller::Quillon)) return EatAsQuillon(meals);
  // Vadrel is let through without the coin test because his discount can bring a meal within reach
  // of an empty purse: a meal of 1 costs him 1 - 1 = 0.
  if (myPlayerClass->Is(Traveller::Vadrel)) return DrawAffordableMeal(meals, 1);
  return myPlayerClass->piece() > 0 ? DrawAffordableMeal(meals, 0) : nullptr;
}

Ref<CardClass> IAScript::DrawAffordableMeal(const Cards& meals, int discount) {
  const PlayerClass& me = *myPlayerClass;
  const bool canBeTreated = DoYouHaveThisAmulet(Amulet::Hospitality);
  Cards candidates = meals;
  // Dishes already held are dropped, and so are those too dear unless the amulet can pay. With 2
  // coins and no amulet, a meal of 3 is dropped at discount 0 but stays at discount 1, since 3 - 1
  // is not more than 2.
  std::erase_if(candidates, [&](const Ref<CardClass>& meal) {
    return me.Holds(meal->nom) || (meal->cout - discount > me.piece() && !canBeTreated);
  });
  if (candidates.empty()) return nullptr;

  const Ref<CardClass> meal = MyExtensions::PickOne(candidates);
  // The amulet is spent only once the drawn meal proves to cost more than the purse holds.
  if (meal->cout > me.piece() && canBeTreated) UsingHospitalityAmulet();
  return meal;
}

// The top of the pile is free to him, unless he has eaten that dish before.
Ref<CardClass> IAScript::EatAsQuillon(const Cards& meals) {
  Cards& pile = GameManager::gm->repas;
  if (!pile.empty() && !myPlayerClass->Holds(pile.front()->nom)) {
    const Ref<CardClass> gift = pile.front();
    pile.erase(pile.begin());
    PlayerManager::pmscript->AddCardToCollection(myPlayerClass, gift);
    if (myPlayerClass->isDevotionAmuletActivated) UIManager::uim->DevotionAmuletAction(myPlayerClass, gift);
    return gift;
  }

  const Ref<CardClass> meal = DrawAffordableMeal(meals, 0);
  if (!meal) return nullptr;
  // This is read before the meal is eaten, so that payment depends on the amulet as it stood when
  // the meal was chosen.
  const bool isTreated = myPlayerClass->isHospitalityAmuletActivated;
  EatFromTheTable(myPlayerClass, meal);
  if (!isTreated) PlayerManager::pmscript->AddCoins(myPlayerClass, -meal->cout);
  return meal;
}

void IAScript::VisitShop() {
  GameManager& game = *GameManager::gm;
  Cards& basket = UIManager::uim->saveEchoppeToggle;
  // The basket is the interface's own list, not a copy, so it has to be cleared at the end of the
  // visit.
  basket = myPlayerClass->stationActuelle->ExecuterActionStation(myPlayerClass);
  for (const Ref<CardClass>& souvenir : basket) {
    CardClass::AcheterSouvenir(myPlayerClass, souvenir);
    // What is bought leaves selectedCards, so the loop below returns only unsold souvenirs to the
    // pile.
    MyExtensions::RemoveFirst(game.selectedCards, souvenir);
  }

  if (!basket.empty()) MyExtensions::Shuffle(game.selectedCards);
  for (const Ref<CardClass>& unsold : game.selectedCards)
    GameManager::RemettreCarteEnDessousDeLaPioche(unsold, game.souvenirs);
  if (game.onlineGame) game.UpdateCardsDecks();
  basket.clear();
  game.ResetSelectedCards();
}

Cards IAScript::ChoisirLesObjetsEchoppe(const Cards& drawn) {
  std::vector<Cards> muchNeeded, needed;
  for (const Cards& pack : PacksOf(drawn)) {
    const int need = EstAchetable(pack) ? CoefficientIndispensable(pack) : 0;
    // A pack counts only if it can be paid for and holds at least one needed card. Packs with two
    // or more needed cards go to the preferred group, and the others are drawn from only when that
    // group is empty.
    if (need > 0) (need > 1 ? muchNeeded : needed).push_back(pack);
  }
  if (muchNeeded.empty() && needed.empty()) return {};

  const Cards pack = MyExtensions::PickOne(muchNeeded.empty() ? needed : muchNeeded);
  // The refund is paid as part of choosing, so each call has to be followed by the purchase of the
  // pack it returns.
  RefundBargain(*myPlayerClass, pack);
  return pack;
}

// The full price is tested, before any bargain: 3 coins allow a pack of 1 and 2 but not one of 2
// and 2, even for a traveller who would get a refund.
bool IAScript::EstAchetable(const Cards& pack) const {
  int price = 0;
  for (const Ref<CardClass>& card : pack) price += card->cout;
  return price <= myPlayerClass->piece();
}

int IAScript::CoefficientIndispensable(const Cards& pack) const {
  return int(std::ranges::count_if(pack, [this](const Ref<CardClass>& card) { return EstNecessaire(card); }));
}

bool IAScript::EstNecessaire(const Ref<CardClass>& card) const {
  switch (card->echoppeFamille) {
    case CardClass::Familles::Nourriture:
      return indiceCollectionNourriture == 0;
    case CardClass::Familles::Vetement:
      return indiceCollectionVetement == 0;
    case CardClass::Familles::Accessoire:
      return indiceCollectionAccessoire == 0;
    case CardClass::Familles::Culture:
      return indiceCollectionCulture == 0;
    default:
      return false;
  }
}

bool IAScript::DoYouHaveThisAmulet(Amulet kind) const {
  return std::ranges::any_of(myPlayerClass->collection, [kind](const Ref<CardClass>& card) {
    // An amulet bought this turn does not count yet.
    return card->amulet == kind && !card->isPurchasedThisTurn;
  });
}

// It is kept for a dear purchase, until the last day leaves no better use for it.
bool IAScript::DoYouUseDevotionAmulet(StationClass::Stations kind, int price) const {
  using enum StationClass::Stations;
  if (!DoYouHaveThisAmulet(Amulet::Devotion)) return false;
  const bool isLastDay = PlayerManager::pmscript->idJourney == PlayerManager::kLastDay;
  // At inns and shops a price of 3 calls for the amulet on any day, and 1 or 2 only on the last; a
  // price of 0 never does.
  if (kind == Relais || kind == Echoppe) return price == 3 || (isLastDay && (price == 1 || price == 2));
  return isLastDay && (kind == SourceChaude || kind == Rencontre || kind == Temple);
}

void IAScript::UsingDevotionAmulet() {
  UseAmulet(Amulet::Devotion, &PlayerClass::isDevotionAmuletActivated);
}

void IAScript::UsingHospitalityAmulet() {
  UseAmulet(Amulet::Hospitality, &PlayerClass::isHospitalityAmuletActivated);
}

void IAScript::UsingFriendshipAmulet() {
  UseAmulet(Amulet::Friendship, &PlayerClass::isFriendshipAmuletActivated);
}

// The flag is raised only if the amulet is found. The card is copied to the shared amulets before
// it is erased, because erasing invalidates the iterator.
void IAScript::UseAmulet(Amulet kind, bool PlayerClass::* flag) {
  Cards& collection = myPlayerClass->collection;
  const auto amulet = std::ranges::find(collection, kind, &CardClass::amulet);
  if (amulet == collection.end()) return;
  (*myPlayerClass).*flag = true;
  GameManager::gm->amulets.push_back(*amulet);
  collection.erase(amulet);
}
