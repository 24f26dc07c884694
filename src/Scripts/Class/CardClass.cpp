/*
 * Applies a card to a player. An encounter enters through EffetRencontre, which picks the handler
 * for its kind; hot springs, souvenirs, meals and panorama steps have entry points of their own.
 * Coins, points and collections change through PlayerManager::pmscript, while the drawn cards and
 * the unclaimed achievements are shared lists in GameManager::gm. A panorama step raises the
 * player's level first and then looks for a prize, which goes to the first to complete the
 * landscape.
 */
#include "Scripts/Class/CardClass.h"

#include "Platform/Core/Log.h"
#include "Platform/Render/Renderer.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/ItemsGeneratorScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

using Traveller = CharacterClass::CharacterName;

constexpr int kKugeCoins = 3;

void TakeDrawnCard(const Ref<PlayerClass>& p, const Ref<CardClass>& c) {
  PlayerManager::pmscript->AddCardToCollection(p, c);
  MyExtensions::RemoveFirst(GameManager::gm->selectedCards, c);
}

// Null for a cherry tree, which has no parts to paint, and for a card that shows no panorama at all.
const Landscape* LandscapeOf(const CardClass& card) {
  const Landscape* landscape = FindLandscape(card.panorama);
  // A cherry tree is the one expected miss; other cards without a landscape are logged. Callers
  // must test for null in both cases.
  if (!landscape && card.panorama != CardClass::Panorama::Cerisier) {
    Log::Error("Aucun type de panorama pour cette carte.");
  }
  return landscape;
}

void ShowCraftsmansGift(const CardClass& souvenir) {
  constexpr auto kPath = "set_up_rencontres GFX/Shokunin/EffetRencontre/Coin1/New Sprite";
  UIManager::uim->sceneRencontre->Find<SpriteRenderer>(kPath)->picture = souvenir.iconCollection;
}

void ShowFirstToCompleteBanner(const Landscape& completed) {
  const Ref<SceneObject> canvas = CameraNewControlsScript::ccs->canvasCameraPanoramas.at(0);
  const Ref<SceneObject> banner = canvas->Find("Recompense_Panel/Completed_Panel");
  for (const Landscape& landscape : kLandscapes) {
    // Goes through every landscape so that a picture left on by an earlier banner is switched off.
    // The comparison is by address: the argument must be an element of kLandscapes.
    banner->Find(fmt::format("{}_Image", landscape.name))->SetActive(&landscape == &completed);
  }
  banner->SetActive(true);
}

void PayForMeal(const Ref<PlayerClass>& p, const Ref<CardClass>& meal) {
  // The computer's Quillon settles his own bill.
  if (p->isIA && p->Is(Traveller::Quillon)) return;
  if (p->isIA && p->Is(Traveller::Morvath)) CharacterClass::Pouvoir_Morvath(p);

  // Vadrel pays one coin less: a meal of 3 costs him 2. The Devotion decision below gets this same
  // reduced price, after the payment.
  const int price = p->Is(Traveller::Vadrel) ? meal->cout - 1 : meal->cout;
  PlayerManager::pmscript->AddCoins(p, -price);
  if (p->isIA && p->iaScript->DoYouUseDevotionAmulet(StationClass::Stations::Relais, price)) {
    p->iaScript->UsingDevotionAmulet();
  }
}

}  // namespace

std::vector<int> IdsOf(const Cards& cards) {
  std::vector<int> ids;
  for (const Ref<CardClass>& card : cards) ids.push_back(card->id);
  return ids;
}

// The panorama achievements are left out, because AchievementPanorama awards them during the
// journey.
bool CardClass::IsEndOfGameAchievement() const {
  using enum Accomplissements;
  return accomplissement == Rencontre || accomplissement == SourceChaude || accomplissement == Echoppe ||
         accomplissement == Repas;
}

void CardClass::EffetRencontre(const Ref<PlayerClass>& p, Rencontres kind) {
  // The power comes before the encounter's own effect, and only on the peer that plays Falbrin.
  if (p->Is(Traveller::Falbrin) && !GameManager::HasExpansion() && p->IsPlayedHere()) {
    CharacterClass::PouvoirCallMethod(p);
  }
  switch (kind) {
    case Rencontres::Samurai:
      return AddSamouraiCard(p, this);
    case Rencontres::Kuge:
      return AddKugeCard(p, this);
    case Rencontres::Miko:
      return AddMikoCard(p, this);
    case Rencontres::Shokunin:
      return AddShokunin(p, this);
    case Rencontres::Annaibito:
      return AddAnnaibitoCard(p, this);
    default:
      return;
  }
}

// Does only the panorama draw of an Annaibito encounter, without adding the encounter card to the
// collection. A card without a landscape is passed over, with no log.
void CardClass::EffetRencontreSpecialOnline(const Ref<PlayerClass>& p, Rencontres kind) {
  const Landscape* landscape = FindLandscape(panorama);
  if (kind == Rencontres::Annaibito && landscape) GameManager::gm->PiocherUnPanorama(p, landscape->cardName);
}

void CardClass::AddSamouraiCard(const Ref<PlayerClass>& p, Ref<CardClass> c) {
  TakeDrawnCard(p, c);
  PlayerManager::pmscript->AddNonCollectionPoints(p, kSamuraiPoints);
}

void CardClass::AddKugeCard(const Ref<PlayerClass>& p, Ref<CardClass> c) {
  TakeDrawnCard(p, c);
  PlayerManager::pmscript->AddCoins(p, kKugeCoins);
}

void CardClass::AddMikoCard(const Ref<PlayerClass>& p, Ref<CardClass> c) {
  TakeDrawnCard(p, c);
  PlayerManager::pmscript->AddCoins(p, 1);
  PlayerManager::pmscript->AddCoinsToTemple(p, 1);
}

void CardClass::AddShokunin(const Ref<PlayerClass>& p, Ref<CardClass> c) {
  PlayerManager::pmscript->AddCardToCollection(p, c);
  // For a person playing on another peer only the encounter card is added; no souvenir is drawn
  // for him.
  if (!p->isIA && !p->IsLocalHuman()) return;

  c->shokuninItem = GameManager::gm->PiocherUneCarteAuDessus(GameManager::gm->souvenirs);
  if (!c->shokuninItem) return;
  TakeDrawnCard(p, c->shokuninItem);
  // Comes once the souvenir is in the collection, as in AcheterSouvenir, since its set depends on
  // its rank within its family there.
  PlayerManager::SetSouvenirValeurSet(p, c->shokuninItem);
  if (!p->isIA) ShowCraftsmansGift(*c->shokuninItem);
}

void CardClass::AddAnnaibitoCard(const Ref<PlayerClass>& p, Ref<CardClass> c) {
  PlayerManager::pmscript->AddCardToCollection(p, c);
  const Landscape* landscape = LandscapeOf(*c);
  if (!landscape) return;

  // Ahead of the step, so that an achievement it wins comes after it on every peer.
  PlayerManager::pmscript->Send("EffetRencontre_Online", To::Others, p->id, c->id, NameOf(c->rencontreNom));
  // An unfinished landscape leads to a draw for it. If it is finished but another is not, the
  // panel opens instead; with all finished, nothing more happens.
  if (!landscape->IsCompletedBy(*p)) {
    GameManager::gm->PiocherUnPanorama(p, landscape->cardName);
  } else if (!HasCompletedEveryLandscape(*p)) {
    UIManager::uim->SetAnnaibitoPanel(p, c);
  }
}

void CardClass::EffetPanorama(const Ref<PlayerClass>& p, Ref<CardClass> c) {
  const Landscape* landscape = LandscapeOf(*c);
  if (!landscape || landscape->IsCompletedBy(*p)) return;

  // The level is reached through a pointer to a member of PlayerClass. It must go up before
  // AchievementPanorama compares it with the number of parts.
  ++((*p).*landscape->level);
  PlayerManager::pmscript->AddCardOnThisPeer(p, c);
  MyExtensions::RemoveFirst(GameManager::gm->selectedCards, c);
  // The prize, unlike the step, is sent to the others, so only the peer that plays this traveller
  // claims it.
  if (p->IsPlayedHere()) AchievementPanorama(p, c);
}

void CardClass::AchievementPanorama(const Ref<PlayerClass>& p, Ref<CardClass> c) {
  const Landscape* landscape = LandscapeOf(*c);
  if (!landscape || landscape->LevelOf(*p) != landscape->parts) return;

  Cards& unclaimed = GameManager::gm->accomplissements;
  const auto found = std::ranges::find(unclaimed, landscape->achievement, &CardClass::accomplissement);
  // The prize is already gone: a later finisher gets no card, banner or online achievement.
  if (found == unclaimed.end()) return;
  // Copied first, because erase makes the iterator unusable. The list is shortened before the
  // prize is added so that the piles sent with it no longer hold the card.
  const Ref<CardClass> prize = *found;
  unclaimed.erase(found);
  PlayerManager::pmscript->AddCardToCollection(p, prize);  // which sends the piles too
  if (p->isIA) return;

  // An encounter can complete a landscape at another kind of station; no banner is shown then.
  if (p->stationActuelle->type == StationClass::Stations::Panorama) ShowFirstToCompleteBanner(*landscape);
  if (const auto services = GooglePlayFonctionnalitesScript::gpf) services->UpdateArtisteAchievement();
}

bool CardClass::CanIBuyIt(const Ref<PlayerClass>& p, const Ref<CardClass>& c) {
  return p->piece() >= c->cout;
}

void CardClass::AcheterSouvenir(const Ref<PlayerClass>& p, Ref<CardClass> c) {
  // A refused card goes under the souvenir pile and no coin moves. Nothing is returned, so a
  // caller that must know the outcome asks CanIBuyIt beforehand.
  if (!CanIBuyIt(p, c)) {
    GameManager::RemettreCarteEnDessousDeLaPioche(c, GameManager::gm->souvenirs);
    Log::Debug("Pas assez d'argent pour acheter ce souvenir.");
    return;
  }
  PlayerManager::pmscript->AddCoins(p, -c->cout);
  PlayerManager::pmscript->AddCardToCollection(p, c);
  PlayerManager::SetSouvenirValeurSet(p, c);
}

void CardClass::EffetSourceChaude(const Ref<PlayerClass>& p, Ref<CardClass> c) {
  TakeDrawnCard(p, c);
  PlayerManager::pmscript->AddNonCollectionPoints(p, c->valeurVictoire);
  if (!p->isIA) FindObject("FuroshikiGenerator")->Get<ItemsGeneratorScript>()->ShootItems(c->valeurVictoire);
}

void CardClass::EffetRepasRelais(const Ref<PlayerClass>& p, Ref<CardClass> c) {
  if (p->isNeutre) return;
  // Stands ahead of the Hospitality test, so the power is called whether or not the meal is paid
  // for.
  if (p->Is(Traveller::Drusk)) CharacterClass::Pouvoir_Drusk(p, c);

  // This amulet skips PayForMeal, and the early return also passes over Devotion, so the two do
  // not act on the same meal.
  if (p->isHospitalityAmuletActivated) {
    UIManager::uim->HospitalityAmuletAction(p);
    PlayerManager::pmscript->AddCardToCollection(p, c);
    return;
  }
  PayForMeal(p, c);
  PlayerManager::pmscript->AddCardToCollection(p, c);
  // Read after PayForMeal, in which a computer player may decide to use this amulet, and once the
  // meal is in the collection.
  if (p->isDevotionAmuletActivated) UIManager::uim->DevotionAmuletAction(p, c);
}
