/*
 * Holds the card piles and the rules for drawing from them, putting cards back and looking them
 * up. The front of a list is the top of its pile and the back is the bottom. A drawn card moves to
 * `selectedCards`, or to `savedRepas` for meals, and stays there until it is put back or that list
 * is reset. When online, changes are told to the other peers by id.
 */
#include "Platform/Core/Log.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

constexpr int kSouvenirsOnTheStall = 3;
constexpr int kHighestPayingFace = 4;

// On an empty pile it returns null and leaves `onto` untouched, so callers can end up with fewer
// cards than they asked for.
Ref<CardClass> Draw(Cards& pile, Cards& onto) {
  if (pile.empty()) {
    Log::Debug("Il n'y a plus de carte dans le paquet.");
    return nullptr;
  }
  onto.push_back(pile.front());
  pile.erase(pile.begin());
  return onto.back();
}

bool IsHeld(const Ref<CardClass>& card) {
  return std::ranges::any_of(PlayerManager::pmscript->players, [&](const Ref<PlayerClass>& player) {
    return MyExtensions::Contains(player->collection, card);
  });
}

}  // namespace

void GameManager::ShuffleAllCards() {
  ShuffleRepasCards();
  ShuffleRencontresCards();
  ShuffleSourcesChaudesCards();
  ShuffleSouvenirsCards();
  // Sent only after all the shuffles, so the others receive the final order.
  if (onlineGame) UpdateCardsDecks();
}

void GameManager::ShuffleSouvenirsCards() {
  MyExtensions::Shuffle(souvenirs);
}

void GameManager::ShuffleRencontresCards() {
  MyExtensions::Shuffle(rencontres);
}

void GameManager::ShuffleRepasCards() {
  MyExtensions::Shuffle(repas);
}

void GameManager::ShuffleSourcesChaudesCards() {
  MyExtensions::Shuffle(sourceschaudes);
}

Ref<CardClass> GameManager::PiocherUneCarteAuDessus(Cards& paquet) {
  return Draw(paquet, selectedCards);
}

Ref<CardClass> GameManager::PiocherUnRepas(Cards& paquet) {
  return Draw(paquet, savedRepas);
}

Cards GameManager::PiocherSouvenirsEchoppe() {
  // Cleared first, since the whole of `selectedCards` is the result. With two souvenirs left in
  // the pile, two are returned.
  ResetSelectedCards();
  for (int spot = 0; spot < kSouvenirsOnTheStall; ++spot) PiocherUneCarteAuDessus(souvenirs);
  return selectedCards;
}

void GameManager::PiocherUnPanorama(const Ref<PlayerClass>& p, const std::string& nom) {
  const auto found = std::ranges::find(panorama, nom, &CardClass::nom);
  if (found != panorama.end()) CardClass::EffetPanorama(p, *found);
}

void GameManager::RemettreCarteEnDessousDeLaPioche(Ref<CardClass> c, Cards& pioche) {
  pioche.push_back(std::move(c));
}

void GameManager::RemettreToutesLesCartesDansLesPaquets() {
  // Only the travellers are refilled here; the card piles keep what they hold.
  voyageurs = allvoyageurs;
  // Cuts the list at `kBaseTravellers`, so the extra travellers must stand last in `allvoyageurs`.
  if (Prefs::GetInt("PlayWithWendlecott") != 1) voyageurs.resize(kBaseTravellers);
}

Cards GameManager::LayOutMeals() {
  ReturnUnsoldMeals();
  // The `<=` lays one meal more than there are players: 4 players get 5 plates, if the pile lasts.
  for (int plate = 0; plate <= PlayerManager::pmscript->howManyPlayers; ++plate) PiocherUnRepas(repas);
  if (!savedRepas.empty()) {
    // The first message sets the meals on show, the second takes them out of the other peers'
    // piles. Without the second they would be in both places there.
    Send("UpdateRepasCards", To::Others, IdsOf(savedRepas));
    Send("RemoveRepasCards", To::Others, IdsOf(savedRepas));
  }
  return savedRepas;
}

void GameManager::ReturnUnsoldMeals() {
  if (savedRepas.empty()) return;
  // The meals go under the pile before the list is reset, since the list is the record of which
  // ones they are.
  for (const Ref<CardClass>& meal : savedRepas) RemettreCarteEnDessousDeLaPioche(meal, repas);
  ResetSavedRepas();
  Send("ResetSavedRepasCards", To::Others);
}

// Null means the card has no draw pile to go back to: legendary and calligraphy cards, and any
// category not listed in the switch.
Cards* GameManager::DrawPileOf(const CardClass& card) {
  using enum CardClass::Categories;
  if (card.isLegendary || card.callygraphy != CardClass::Calligraphy::Default) return nullptr;
  switch (card.categorie) {
    case Relais:
      return &repas;
    case Echoppe:
      return &souvenirs;
    case Rencontre:
      return &rencontres;
    case SourceChaude:
      return &sourceschaudes;
    default:
      return nullptr;
  }
}

void GameManager::ReturnLooseCards() {
  ResetSelectedCards();
  for (const Ref<CardClass>& card : allcards) {
    Cards* pile = DrawPileOf(*card);
    // A card is loose when it is in neither its pile, the laid-out meals nor a player's
    // collection. Without these tests it would exist twice.
    if (!pile || MyExtensions::Contains(*pile, card) || MyExtensions::Contains(savedRepas, card)) continue;
    if (!IsHeld(card)) RemettreCarteEnDessousDeLaPioche(card, *pile);
  }
  if (onlineGame) UpdateCardsDecks();
}

int GameManager::RollGamingRoomDie() const {
  return CoinsForFace(RollGamingRoomFace());
}

// The last entry of the list is a spare that never comes up.
int GameManager::RollGamingRoomFace() const {
  return gamingRoomDice.at(Random::Range(0, int(gamingRoomDice.size()) - 1));
}

int GameManager::CoinsForFace(int face) {
  // Face 3 pays 3 coins; a face of 0 or 5 pays nothing.
  return face >= 1 && face <= kHighestPayingFace ? face : 0;
}

Ref<CardClass> GameManager::FindCard(int id, const std::string& categoryName) const {
  for (const Ref<CardClass>& card : allcards) {
    // Both must match, so an id is looked up only within its category.
    if (card->id == id && NameOf(card->categorie) == categoryName) return card;
  }
  return nullptr;
}

Cards GameManager::CardsNamed(const std::string& nom) const {
  Cards named;
  std::ranges::copy_if(allcards, std::back_inserter(named),
                       [&](const Ref<CardClass>& card) { return card->nom == nom; });
  return named;
}

void GameManager::AddPanorama(int id, const std::string& nom) {
  const Ref<PlayerClass> player = PlayerManager::pmscript->FindPlayerWithId(id);
  const Landscape* landscape = FindLandscape(nom);
  // The name must also equal the landscape's own name exactly, because it is passed on to the
  // camera below.
  if (!player || !landscape || nom != landscape->name) return;

  if (landscape->IsCompletedBy(*player)) {
    Log::Debug("Vous avez déjà compléter ce panorama!");
  } else if (!onlineGame || id == yourPlayerIdOnNetwork) {
    // Online, only the peer whose player earned the panorama plays the camera move.
    StartRoutine(
        CameraNewControlsScript::ccs->LaunchCameraPanoramaTransition(nom, landscape->LevelOf(*player)));
  }
}
