/*
 * Carries out the travellers' powers, each a static function that changes a player through
 * PlayerManager, draws from GameManager's piles or opens a UIManager panel. PouvoirCallMethod
 * finds the power by the traveller's name when it needs only the player; the powers of Brevanco,
 * Lunedrix and Drusk also need cards and must be called with them. Panels depend on IsLocalHuman,
 * while coins, points and cards do not, so a computer player's power changes his record without
 * showing anything. The powers that draw a card do nothing when the draw gives none.
 */
#include "Scripts/Class/CharacterClass.h"

#include "Platform/Core/Log.h"
#include "Platform/Text/Localization.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

// Takes the panel as a member function pointer so that the test for a local human stands in one
// place; for other players the call does nothing.
void OpenPanel(const Ref<PlayerClass>& owner, void (UIManager::*panel)()) {
  if (owner->IsLocalHuman()) ((*UIManager::uim).*panel)();
}

}  // namespace

std::string CharacterClass::ShownName() const {
  // Name() gives the spelling in kEnumNames, so only the neutral traveller goes through the
  // translation table.
  return nom == CharacterName::Neutre ? Translate("TextKeys.Traveller.Neutre") : Name();
}

// The player must already have his traveller: personnage is read without a test.
void CharacterClass::PouvoirCallMethod(const Ref<PlayerClass>& p) {
  using enum CharacterName;
  // Built on the first call and kept. A new power that needs only the player has to be entered
  // here, or the call ends in the error log.
  static const std::map<CharacterName, void (*)(const Ref<PlayerClass>&)> kPowers{
      {Pellardin, Pouvoir_Pellardin}, {Ostrane, Pouvoir_Ostrane},         {Vadrel, Pouvoir_Vadrel},
      {Tamberlo, Pouvoir_Tamberlo},   {Quillon, Pouvoir_Quillon},         {Corvesti, Pouvoir_Corvesti},
      {Falbrin, Pouvoir_Falbrin},     {Orlevant, Pouvoir_Orlevant},       {Peyl, Pouvoir_Peyl},
      {Morvath, Pouvoir_Morvath},     {Skellibrand, Pouvoir_Skellibrand}, {Ansefor, Pouvoir_Ansefor}};

  const CharacterName traveller = p->personnage->nom;
  // These powers take cards as well, so a call for them passes silently instead of being logged as
  // a bad name.
  const bool needsCards = traveller == Brevanco || traveller == Lunedrix || traveller == Drusk;
  if (const auto power = kPowers.find(traveller); power != kPowers.end()) {
    power->second(p);
  } else if (traveller == Neutre) {
    Log::Debug("Le voyageur neutre n'a aucun pouvoir.");
  } else if (!needsCards) {
    Log::Debug("Error. Bad PouvoirCallMethod parameter. Maybe the Character name is wrong.");
  }
}

// The panel would refuse every choice to a painter who has finished all three.
void CharacterClass::Pouvoir_Pellardin(const Ref<PlayerClass>& p) {
  if (!HasCompletedEveryLandscape(*p)) OpenPanel(p, &UIManager::SetPellardinPanel);
}

void CharacterClass::Pouvoir_Ostrane(const Ref<PlayerClass>& p) {
  GameManager& game = *GameManager::gm;
  const Ref<CardClass> card = game.PiocherUneCarteAuDessus(game.rencontres);
  if (!card) return;

  PlayerManager::pmscript->ApplyEncounter(p, card);
  // This panel needs the card as an argument, which OpenPanel cannot pass on, so the test is made
  // here.
  if (p->IsLocalHuman()) UIManager::uim->SetOstranePanel(card);
  // The encounter has already been applied, so it must not stay among the cards still to be
  // chosen.
  MyExtensions::RemoveFirst(game.selectedCards, card);
}

void CharacterClass::Pouvoir_Vadrel(const Ref<PlayerClass>& p) {
  OpenPanel(p, &UIManager::SetVadrelPanel);
}

// His choice of two encounters is offered by the station.
void CharacterClass::Pouvoir_Tamberlo(const Ref<PlayerClass>& /*p*/) {}

// With the meal pile empty there is no meal to offer: rather than a panel with nothing to accept, as for the
// other powers that draw from an empty pile, none opens.
void CharacterClass::Pouvoir_Quillon(const Ref<PlayerClass>& p) {
  if (!GameManager::gm->repas.empty()) OpenPanel(p, &UIManager::SetQuillonPanel);
}

// A hot spring card gives the panel and a point, an achievement the point alone, and other
// categories nothing.
void CharacterClass::Pouvoir_Brevanco(const Ref<PlayerClass>& p, const Ref<CardClass>& c) {
  const bool isBath = c->categorie == CardClass::Categories::SourceChaude;
  if (!isBath && c->categorie != CardClass::Categories::Accomplissements) return;
  if (isBath) OpenPanel(p, &UIManager::SetBrevancoPanel);
  PlayerManager::pmscript->AddNonCollectionPoints(p, 1);
}

// Gives him the cheapest card free, but only from two cards up. With costs 3, 1 and 2 he gets the
// 1; on a tie, the first in the list.
void CharacterClass::Pouvoir_Lunedrix(const Ref<PlayerClass>& p, Cards cards) {
  if (cards.size() < 2) return;
  const Ref<CardClass> cheapest = *std::ranges::min_element(cards, {}, &CardClass::cout);
  PlayerManager::pmscript->AddCardOnThisPeer(p, cheapest);
  PlayerManager::pmscript->Send("ValiderFreeItemLunedrix", To::Others, p->id, cheapest->nom);
  // The free card leaves both lists, so that neither still offers a card he now owns.
  MyExtensions::RemoveFirst(UIManager::uim->saveEchoppeToggle, cheapest);
  MyExtensions::RemoveFirst(GameManager::gm->selectedCards, cheapest);
}

void CharacterClass::Pouvoir_Corvesti(const Ref<PlayerClass>& p) {
  OpenPanel(p, &UIManager::SetCorvestiPanel);
  PlayerManager::pmscript->AddCoins(p, 1);
  PlayerManager::pmscript->AddCoinsToTemple(p, 1);
}

void CharacterClass::Pouvoir_Falbrin(const Ref<PlayerClass>& p) {
  OpenPanel(p, &UIManager::SetFalbrinPanel);
  PlayerManager::pmscript->AddNonCollectionPoints(p, 1);
  PlayerManager::pmscript->AddCoins(p, 1);
}

void CharacterClass::Pouvoir_Orlevant(const Ref<PlayerClass>& p) {
  OpenPanel(p, &UIManager::SetOrlevantPanel);
}

// The points equal the card's cost: a card that costs 2 gives 2 points.
void CharacterClass::Pouvoir_Drusk(const Ref<PlayerClass>& p, const Ref<CardClass>& c) {
  PlayerManager::pmscript->AddNonCollectionPoints(p, c->cout);
}

void CharacterClass::Pouvoir_Peyl(const Ref<PlayerClass>& p) {
  OpenPanel(p, &UIManager::SetPeylPanel);
}

void CharacterClass::Pouvoir_Morvath(const Ref<PlayerClass>& p) {
  GameManager& game = *GameManager::gm;
  const Ref<CardClass> souvenir = game.PiocherUneCarteAuDessus(game.souvenirs);
  if (!souvenir) return;

  PlayerManager::pmscript->AddCardToCollection(p, souvenir);
  // Called once the souvenir has been added, so the collection comes before the set value.
  PlayerManager::SetSouvenirValeurSet(p, souvenir);
  MyExtensions::RemoveFirst(game.selectedCards, souvenir);
}

void CharacterClass::Pouvoir_Skellibrand(const Ref<PlayerClass>& p) {
  OpenPanel(p, &UIManager::SetSkellibrandPanel);
  PlayerManager::pmscript->AddCoins(p, 1);
}

void CharacterClass::Pouvoir_Ansefor(const Ref<PlayerClass>& p) {
  // The stake is paid before the roll. With a coin in hand, a roll of 3 leaves him 2 up, and a
  // roll of 0 leaves him 1 down.
  PlayerManager::pmscript->AddCoins(p, -1);
  if (const int winnings = GameManager::gm->RollGamingRoomDie())
    PlayerManager::pmscript->AddCoins(p, winnings);
}
