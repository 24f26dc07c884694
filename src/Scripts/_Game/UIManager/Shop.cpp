/*
 * Runs the souvenir stall, from the first tap on an item to the return of what was not sold. The
 * first tap selects an item and previews its points; the second buys it through
 * AcheterEchoppeItem, which chooses the price rule for Orlevant, Lunedrix or the other travellers.
 * Each rule ends in Take, so a discount is worked out around the full price. GameManager's
 * selectedCards lists what is still on offer, and the stall keeps Lunedrix's basket.
 */
#include <fmt/format.h>

#include "Audio/Scripts/RandomSoundScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Ui/Text.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/CloseUpPaths.h"
#include "Scripts/_Game/EtablitEchoppeScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/ItemSouvenirEchoppeScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/TimerScript.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

using Spot = ItemSouvenirEchoppeScript;
using Traveller = CharacterClass::CharacterName;

constexpr int kMostSets = 9;
constexpr int kFamilies = 4;

EtablitEchoppeScript& Stall() {
  return *UIManager::uim->sceneShop->Find<EtablitEchoppeScript>(CloseUpPaths::kStall);
}

std::vector<Ref<Spot>> Spots() {
  return Stall().Object().GetAllInTree<Spot>(true);
}

SceneObject& BoughtCard() {
  return *Stall().Object().Find("Etablis/Carte_Souvenir");
}

SceneObject& NameBanner(const Spot& spot) {
  return *spot.souvenirPanneauPrix->Find("Souvenir_Canvas/Souvenir_Name");
}

void MerchantSays(const char* key) {
  UIManager::uim->sceneShop->Find<ChangeTextDynamicScript>(CloseUpPaths::kMerchantSpeech)->Show(key);
}

void PlaySound(std::string_view path) {
  GameManager::gm->audioManager->Find<RandomSoundScript>(path)->PlaySound();
}

// The worth of the best set that the souvenir could join.
int PointsPreview(const Ref<PlayerClass>& buyer, const CardClass& souvenir) {
  const auto isSameFamily = [&](const Ref<CardClass>& held) {
    return held->familleSprite == souvenir.familleSprite;
  };
  int best = 0;
  for (int number = 1; number <= kMostSets; ++number) {
    const Cards set = PlayerManager::FindASouvenirSet(buyer, number);
    const int size = int(set.size());
    // A set can take the souvenir if it has fewer than four cards and none of the same family. A
    // set of two then gives 2 * 2 + 1 = 5 and an empty one gives 1. If no set can take it, the
    // preview stays at 0.
    if (size < kFamilies && std::ranges::none_of(set, isSameFamily)) best = std::max(best, 2 * size + 1);
  }
  return best;
}

void Deselect(const Spot& spot) {
  const Ref<Animator> model = spot.souvenirObjet->Get<Animator>();
  model->SetBool("isSelected", false);
  model->SetBool("isDisapeared", false);
  NameBanner(spot).SetActive(false);
}

void Select(const Spot& spot, const Ref<PlayerClass>& buyer) {
  // Clears isDisapeared as well, which an earlier purchase at this spot may have left set.
  Deselect(spot);
  spot.souvenirObjet->Get<Animator>()->SetBool("isSelected", true);
  spot.souvenirPanneauPrix->Get<BoxCollider>()->SetEnabled(true);
  NameBanner(spot).SetActive(true);
  NameBanner(spot).Find<Text>("cartouche_PV_img/PV_Text")->text =
      fmt::format("+{}", PointsPreview(buyer, *spot.cardAttributed));
}

void ShowBought(const Spot& spot) {
  // Both the object and its price sign stop taking taps once the souvenir is sold.
  spot.souvenirObjet->Get<BoxCollider>()->SetEnabled(false);
  spot.souvenirObjet->Get<Animator>()->SetBool("isDisapeared", true);
  spot.itemprefab->Get<Animator>()->SetBool("isShow", true);
  spot.souvenirPanneauPrix->Get<BoxCollider>()->SetEnabled(false);
  spot.souvenirPanneauPrix->SetActive(false);
  BoughtCard().Get<Animator>()->SetBool("isAppeared", true);
  BoughtCard().Get<SpriteRenderer>()->picture = spot.cardAttributed->iconCollection;
}

void ShowFullPrices() {
  for (const Ref<Spot>& spot : Spots()) {
    if (spot->cardAttributed) spot->RefreshPanneauPrix(spot->cardAttributed);
  }
}

void PraiseFirstSouvenir() {
  CameraNewControlsScript& camera = *CameraNewControlsScript::ccs;
  // The exchange comes last, so firstSouvenirBought is set only during the unfinished shop lesson,
  // and the praise is given once.
  if (!UIManager::InTutorial() || camera.tutoShopDone || std::exchange(camera.firstSouvenirBought, true))
    return;
  UIManager::uim->ShowGuideBox("DialogueBox_BoughtItem");
  UIManager::uim->TriggerGuide("Show");
}

// Pays the full price: a buyer with a discount has been lent the difference.
void Take(const Ref<PlayerClass>& buyer, const Ref<CardClass>& souvenir) {
  UIManager& ui = *UIManager::uim;
  ui.saveEchoppeToggle.push_back(souvenir);
  CardClass::AcheterSouvenir(buyer, souvenir);
  if (buyer->isDevotionAmuletActivated) ui.DevotionAmuletAction(buyer, souvenir);
  MyExtensions::RemoveFirst(GameManager::gm->selectedCards, souvenir);
  // Her first souvenir is bought at the ordinary price but still enters the basket here, so that
  // the next price can take it into account.
  if (buyer->Is(Traveller::Lunedrix)) Stall().shoppingList.push_back(souvenir);
  --Stall().howManySouvenirToBuy;
}

void AnnouncePurse(const PlayerClass& buyer) {
  // Sends the purse as it stands, so callers must have settled any lent coins first.
  PlayerManager::pmscript->Send("ForcedSetPlayerCoins", To::Others, buyer.id, buyer.piece());
  UIManager::uim->RefreshPlayersInfos();
}

// His first souvenir of a visit costs one coin.
bool SellToOrlevant(const Ref<PlayerClass>& buyer, const Ref<CardClass>& souvenir) {
  const int price = Stall().IsFirstPurchase() ? 1 : souvenir->cout;
  if (buyer->piece() < price) return false;
  // With 4 coins, a cout of 3 and a price of 1, the purse is set to 4 + 3 - 1 = 6. Take charges 3
  // and leaves 3, one coin less than before. On later purchases the price equals cout and nothing
  // is lent.
  buyer->SetPiece(buyer->piece() + souvenir->cout - price);
  Take(buyer, souvenir);
  AnnouncePurse(*buyer);
  return true;
}

// She pays what the souvenir adds to the price of her basket.
bool AddToBasket(const Ref<PlayerClass>& buyer, const Ref<CardClass>& souvenir) {
  UIManager& ui = *UIManager::uim;
  // What she has paid so far counts as money in hand. With 2 and 3 in the basket she has paid 3,
  // so a purse of 4 gives means of 7. Adding a souvenir of 1 makes the price 6 - 1 = 5, and she
  // ends with 2.
  const int means = buyer->piece() + ui.SoldePieceLunedrixPouvoir();
  const int newPrice = ui.CalculerCoutPanierLunedrixPouvoir(souvenir);
  if (means < newPrice) return false;
  // Lends enough for Take to charge the full cout, however little she has left.
  buyer->SetPiece(means + souvenir->cout);
  Take(buyer, souvenir);
  // Has to follow Take, whose charge it overwrites with the exact remainder.
  buyer->SetPiece(means - newPrice);
  AnnouncePurse(*buyer);
  return true;
}

}  // namespace

void UIManager::SelectEchoppeItem(const Ref<SceneObject>& item) {
  const Spot& spot = *item->Parent()->Get<Spot>();
  // A sold souvenir has left selectedCards, so further taps on its spot end here.
  const bool onOffer = MyExtensions::Contains(GameManager::gm->selectedCards, spot.cardAttributed);
  if (!CameraNewControlsScript::ccs->isInStationEffect || !onOffer) return;

  if (!spot.souvenirObjet->Get<Animator>()->GetBool("isSelected")) {
    PlaySound("Sfx/ButtonGeneric");
    SetOtherItemsAnimators(item);
    Select(spot, currentPlayer);
    return MerchantSays("TextKeys.MainScene.MarchandAreYouSure");
  }
  PlaySound("Sfx/CoinSound");
  // The selection is dropped before the purchase is tried, so after a refusal the item must be
  // selected again.
  Deselect(spot);
  if (!AcheterEchoppeItem(spot.cardAttributed)) return MerchantSays("TextKeys.MainScene.MarchandSorry");
  ShowBought(spot);
  CalculFamilyCollectionWhenEchoppe();
  MerchantSays("TextKeys.MainScene.MarchandThanks");
  // His one-coin price ends with the first purchase, so the signs have to be refreshed.
  if (currentPlayer->Is(Traveller::Orlevant)) ShowFullPrices();
  PraiseFirstSouvenir();
}

bool UIManager::AcheterEchoppeItem(const Ref<CardClass>& c) {
  // Leaves only the latest purchase in the list, because Take adds to it.
  saveEchoppeToggle.clear();
  if (currentPlayer->Is(Traveller::Orlevant)) return SellToOrlevant(currentPlayer, c);
  // With nothing bought yet there is nothing to deduct, so her first purchase follows the ordinary
  // rule below.
  if (currentPlayer->Is(Traveller::Lunedrix) && !Stall().IsFirstPurchase())
    return AddToBasket(currentPlayer, c);
  if (currentPlayer->piece() < c->cout) return false;
  Take(currentPlayer, c);
  return true;
}

int UIManager::SoldePieceLunedrixPouvoir() {
  int total = 0;
  for (const Ref<CardClass>& souvenir : Stall().shoppingList) total += souvenir->cout;
  // The price of the whole basket with its cheapest souvenir free: costs of 2 and 3 come to 5 - 2
  // = 3.
  return total - RembourserLeMoinCherLunedrixPouvoir();
}

int UIManager::CalculerCoutPanierLunedrixPouvoir(const Ref<CardClass>& c) {
  Cards& basket = Stall().shoppingList;
  // The souvenir is in the basket only while the sum is taken. Without the matching pop_back a
  // mere price check would count as a purchase.
  basket.push_back(c);
  const int price = SoldePieceLunedrixPouvoir();
  basket.pop_back();
  return price;
}

int UIManager::RembourserLeMoinCherLunedrixPouvoir() {
  const Cards& basket = Stall().shoppingList;
  // A single souvenir is paid in full; the refund begins with the second.
  if (basket.size() < 2) return 0;
  int cheapest = 0;
  for (const Ref<CardClass>& souvenir : basket) {
    // Here 0 means that no cost has been noted yet, so costs of 5, 2 and 3 end at 2.
    if (cheapest == 0 || souvenir->cout < cheapest) cheapest = souvenir->cout;
  }
  return cheapest;
}

void UIManager::SetOtherItemsAnimators(const Ref<SceneObject>& currentitem) {
  for (const Ref<Spot>& spot : Spots()) {
    // Compares with the spot's souvenirObjet, so the caller must pass that object and not its
    // parent.
    if (spot->souvenirObjet != currentitem) Deselect(*spot);
  }
}

// A sign answers taps only once its souvenir has been selected, at this visit.
void UIManager::SetItemsAnimators() {
  for (const Ref<Spot>& spot : Spots()) {
    Deselect(*spot);
    spot->souvenirPanneauPrix->SetActive(true);
    spot->souvenirPanneauPrix->Get<BoxCollider>()->SetEnabled(false);
  }
  MerchantSays("TextKeys.Game.MarchandDialogue");
}

void UIManager::SetItemsAnimatorsEtablit() {
  for (const Ref<Spot>& spot : Spots()) {
    Deselect(*spot);
    // Unlike SetItemsAnimators, this leaves the signs' visibility alone, so the sign of a sold
    // souvenir stays hidden.
    spot->souvenirPanneauPrix->Get<BoxCollider>()->SetEnabled(false);
  }
  MerchantSays("TextKeys.Game.MarchandDialogue");
}

void UIManager::CalculFamilyCollectionWhenEchoppe() {
  const PlayerClass& buyer = *currentPlayer;
  const std::pair<const char*, int> counters[] = {{"Accessoire", buyer.ind_accessoire},
                                                  {"Culture", buyer.ind_culture},
                                                  {"Nourriture", buyer.ind_nourriture},
                                                  {"Vetement", buyer.ind_vetement}};
  for (const auto& [family, count] : counters) {
    const std::string path = fmt::format("EchoppeInfos_Panel/Panel/Famille_{}_Image/FondText/Text", family);
    portraitJoueur_Panel->Find<Text>(path)->text = std::to_string(count);
  }
}

void UIManager::SetFamilyCollectionWhenEchoppe() {
  SceneObject& counters = *portraitJoueur_Panel->Find("EchoppeInfos_Panel");
  counters.SetActive(!counters.IsActive());
  // The counts are refreshed only on opening; while the panel is open, SelectEchoppeItem updates
  // them after each purchase.
  if (counters.IsActive()) CalculFamilyCollectionWhenEchoppe();
}

void UIManager::AddEchoppeItemToCollection() {
  BoughtCard().Get<Animator>()->SetBool("isAppeared", false);
  BoughtCard().Find<AudioSource>("DesintegrationSound")->Play();
}

void UIManager::QuitEchoppe(const Ref<SceneObject>& /*bouton*/) {
  CameraNewControlsScript& camera = *CameraNewControlsScript::ccs;
  GameManager& game = *GameManager::gm;
  // Outside a station visit the call does nothing, so no cards are returned.
  if (!camera.isInStationEffect) return;
  camera.StartRoutine(camera.HideEchoppe());

  // Empties the offer at once, then sends the unsold souvenirs under the pile in random order, so
  // their place at the stall does not tell when they will come up again.
  Cards unsold = std::exchange(game.selectedCards, {});
  MyExtensions::Shuffle(unsold);
  for (const Ref<CardClass>& souvenir : unsold)
    game.RemettreCarteEnDessousDeLaPioche(souvenir, game.souvenirs);
  saveEchoppeToggle.clear();
  // The turn timer and the deck update that follow are for online games only.
  if (!game.onlineGame) return;
  TimerScript::tm->ResetTurnTimer();
  game.UpdateCardsDecks();
}
