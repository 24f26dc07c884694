/*
 * Keeps the card piles of all peers alike by sending card ids with a category name, from which
 * each receiver rebuilds the list out of its own card objects. The sender's order is kept, so the
 * next card drawn is the same everywhere. The meals laid out in `savedRepas` are shared the same
 * way, apart from the pile they came from.
 */
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/GameManager.h"

namespace {

using Categories = CardClass::Categories;

// Ties a pile to the message that carries it and the category its ids are looked up in. The
// pointer to member lets one loop reach each list.
struct Pile {
  Cards GameManager::* cards;
  const char* message;
  Categories category;
};

constexpr Pile kPiles[]{
    {&GameManager::repas, "SendShuffledRepasCardsToClients", Categories::Relais},
    {&GameManager::souvenirs, "SendShuffledSouvenirCardsToClients", Categories::Echoppe},
    {&GameManager::rencontres, "SendShuffledRencontreCardsToClients", Categories::Rencontre},
    {&GameManager::sourceschaudes, "SendShuffledSourceChaudeCardsToClients", Categories::SourceChaude},
    {&GameManager::accomplissements, "SendAccomplissementCardsToClients", Categories::Accomplissements},
};

// An id without a matching card is skipped, so the result can be shorter: ids 4, 9, 2 with 9
// unknown give cards 4 and 2, in that order.
Cards CardsWithIds(const std::vector<int>& ids, const std::string& category) {
  Cards cards;
  for (int id : ids) {
    if (const auto card = GameManager::gm->FindCard(id, category)) cards.push_back(card);
  }
  return cards;
}

}  // namespace

void GameManager::UpdateRepasCards(const std::vector<int>& cards_id) {
  savedRepas = CardsWithIds(cards_id, NameOf(Categories::Relais));
}

void GameManager::RemoveRepasCards(const std::vector<int>& cards_id) {
  for (const auto& meal : CardsWithIds(cards_id, NameOf(Categories::Relais))) {
    MyExtensions::RemoveFirst(repas, meal);
  }
}

// Another peer named these meals, and may never have taken them from the pile.
void GameManager::ResetSavedRepasCards() {
  // The list is emptied as it is read, so a second call finds nothing to return. A meal still in
  // the pile is not added twice.
  for (const auto& meal : std::exchange(savedRepas, {})) {
    if (!MyExtensions::Contains(repas, meal)) RemettreCarteEnDessousDeLaPioche(meal, repas);
  }
}

void GameManager::UpdateCardsDecks() {
  if (!onlineGame) return;
  for (const Pile& pile : kPiles)
    Send(pile.message, To::Others, IdsOf(this->*pile.cards), NameOf(pile.category));
}

void GameManager::SendShuffledRepasCardsToClients(const std::vector<int>& cards_id,
                                                  const std::string& categorie) {
  // Replaces the whole pile, so whatever this peer had in it before is dropped.
  repas = CardsWithIds(cards_id, categorie);
}

void GameManager::SendShuffledSouvenirCardsToClients(const std::vector<int>& cards_id,
                                                     const std::string& categorie) {
  souvenirs = CardsWithIds(cards_id, categorie);
  // Legendary cards stay out of the draw pile, which agrees with `DrawPileOf` giving them none.
  std::erase_if(souvenirs, [](const auto& card) { return card->isLegendary; });
}

void GameManager::SendShuffledRencontreCardsToClients(const std::vector<int>& cards_id,
                                                      const std::string& categorie) {
  rencontres = CardsWithIds(cards_id, categorie);
}

void GameManager::SendShuffledSourceChaudeCardsToClients(const std::vector<int>& cards_id,
                                                         const std::string& categorie) {
  sourceschaudes = CardsWithIds(cards_id, categorie);
}

void GameManager::SendAccomplissementCardsToClients(const std::vector<int>& cards_id,
                                                    const std::string& categorie) {
  accomplissements = CardsWithIds(cards_id, categorie);
}
