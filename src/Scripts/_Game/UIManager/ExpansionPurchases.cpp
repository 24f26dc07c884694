/*
 * Runs three purchase scenes, for calligraphies, legendary souvenirs and amulets, through one set
 * of helpers driven by a constant table for each scene. An Init method resets the scene, a Select
 * method stores the clicked name and describes its card, and a Buy method looks that name up again
 * among the cards on sale before Sell moves coins and card. The name kept in UIManager is what
 * links a selection to a purchase, so a card sold in between is simply not found.
 */
#include "Platform/Core/Log.h"
#include "Platform/Ui/Text.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

// Charged instead of the card's own cout, which BuyCalligraphy does not read.
constexpr int kCalligraphyPrice = 1;

// One of the three purchase scenes.
struct Counter {
  // Pointers to members rather than to objects let the tables be constexpr: scene, button, name
  // and list are reached through UIManager::uim and GameManager::gm at the moment of the call, so
  // both must exist by then.
  Ref<SceneObject> UIManager::* scene;
  Ref<SceneObject> UIManager::* buyButton;
  std::string UIManager::* selection;
  Cards GameManager::* forSale;
  const char* canvas;
  const char* title;  // null when it shows none
  const char* text;
  const char* hint;
  std::string (*itemName)(const CardClass& card);  // empty for a card of another kind

  Ref<SceneObject> Find(std::string_view path) const {
    return (*UIManager::uim.*scene)->Find(canvas)->Find(path);
  }
  Ref<SceneObject> BuyButton() const { return *UIManager::uim.*buyButton; }
  std::string& Selection() const { return *UIManager::uim.*selection; }
  Cards& ForSale() const { return *GameManager::gm.*forSale; }
};

constexpr Counter kCalligraphies{
    &UIManager::sceneCalligraphy,
    &UIManager::buyCalligraphyButton,
    &UIManager::selectedCalligraphy,
    &GameManager::calligraphies,
    "CanvasSceneCalligraphy",
    nullptr,
    "Dialogue_Fond/Dialogue_Text",
    "Select a calligraphy.",
    [](const CardClass& c) {
      // A calligraphy goes by the name of its kind, not by nom as in the two shops, so
      // SelectCalligraphy must be given a name as NameOf spells it.
      return c.callygraphy == CardClass::Calligraphy::Default ? "" : NameOf(c.callygraphy);
    }};

constexpr Counter kLegendaryShop{&UIManager::sceneLegendaryShop,
                                 &UIManager::buyLegendaryItemButton,
                                 &UIManager::selectedLegendaryItem,
                                 &GameManager::souvenirslegendaires,
                                 "CanvasSceneLegendaryShop",
                                 "Panneau_Image/Description_Fond/Description_Title",
                                 "Panneau_Image/Description_Fond/Description_Text",
                                 "Select a legendary souvenir.",
                                 [](const CardClass& c) { return c.isLegendary ? c.nom : ""; }};

constexpr Counter kAmuletShop{
    &UIManager::sceneAmulet,
    &UIManager::buyAmuletButton,
    &UIManager::selectedAmulets,
    &GameManager::amulets,
    "CanvasSceneAmulets",
    "Panneau_Image/Description_Fond/Description_Title",
    "Panneau_Image/Description_Fond/Description_Text",
    "Select an amulet.",
    [](const CardClass& c) { return c.amulet == CardClass::Amulet::Default ? "" : c.nom; }};

Ref<CardClass> FindItem(const Counter& counter, const Cards& cards, const std::string& name) {
  const auto found =
      std::ranges::find_if(cards, [&](const auto& card) { return counter.itemName(*card) == name; });
  // The empty name is refused because itemName gives "" for a card of another kind: a search of
  // allcards for "" could return a card that this counter does not sell. The test for end() comes
  // before *found, which must not be dereferenced when nothing matched.
  return name.empty() || found == cards.end() ? nullptr : *found;
}

void Describe(const Counter& counter, const std::string& title, const std::string& text) {
  // The calligraphy table has no title path, so there the name is dropped and just the text is
  // written.
  if (counter.title) counter.Find(counter.title)->Get<Text>()->text = title;
  counter.Find(counter.text)->Get<Text>()->text = text;
}

// Says how a purchase went, or why there can be none; no key says nothing. The refusals are also logged, but
// a player reads no log: without these words a refused purchase would do nothing that he could see.
void Notify(const Counter& counter, std::string_view key) {
  const Ref<SceneObject> notice = counter.Find("Notice");
  notice->SetActive(!key.empty());
  if (!key.empty()) notice->Find<ChangeTextDynamicScript>("Text")->Show(std::string(key));
}

// An amulet goes back on sale when it is used, so the marks are made anew each time.
void MarkOwners(const Counter& counter) {
  // All marks are hidden first, since the loop over the players only turns marks on: a card that
  // has left a collection would otherwise keep its old owner's mark.
  for (const Ref<SceneObject>& object : counter.Find("Panneau_Image")->Descendants(true)) {
    if (object->Name() == "Owner_Fond") object->SetActive(false);
  }
  for (const Ref<PlayerClass>& owner : PlayerManager::pmscript->players) {
    for (const Ref<CardClass>& card : owner->collection) {
      const std::string name = counter.itemName(*card);
      if (name.empty()) continue;
      // The button's object must carry the card's name exactly: a card named X needs "X - Button"
      // under Panneau_Image. If two players hold cards of one name, the later one in players
      // leaves his portrait on the mark.
      const Ref<SceneObject> mark = counter.Find(fmt::format("Panneau_Image/{} - Button/Owner_Fond", name));
      mark->SetActive(true);
      if (const Ref<SceneObject> face = mark->TryFind("Owner_Portrait")) {
        face->Get<Image>()->picture = owner->personnage->portrait;
      }
    }
  }
}

void Prepare(const Counter& counter) {
  // With the selection cleared, SelectedCard returns null until a new choice is made.
  counter.Selection().clear();
  counter.BuyButton()->SetActive(false);
  Describe(counter, "", counter.hint);
  Notify(counter, {});
  MarkOwners(counter);
}

// Returns the catalogue's card of that name, if there is one.
Ref<CardClass> Select(const Counter& counter, const std::string& name, bool isAvailable) {
  counter.Selection() = name;
  // The search goes through allcards, not the cards on sale, so that a sold item can still be read
  // about.
  const Ref<CardClass> card = FindItem(counter, GameManager::gm->allcards, name);
  if (card) Describe(counter, name, card->description);
  counter.BuyButton()->SetActive(isAvailable);
  Notify(counter, isAvailable ? "" : "TextKeys.Purchase.Sold");
  return card;
}

bool CanPay(const Counter& counter, const CardClass& card, std::string_view refusalLog) {
  // A purse equal to the price is enough: 3 coins buy a card with cout 3, and 2 coins do not.
  if (UIManager::uim->currentPlayer->piece() >= card.cout) return true;
  Log::Debug("{}", refusalLog);
  Notify(counter, "TextKeys.Purchase.TooDear");
  return false;
}

// Nothing here tests the purse; the two shops call CanPay first. The card must enter the
// collection before MarkOwners runs, or the buyer would be missing from the new marks. It also
// leaves the sale list, so a second press finds nothing under the stored name unless another card
// of that name is on sale.
void Sell(const Counter& counter, const Ref<CardClass>& card, int price) {
  const Ref<PlayerClass> buyer = UIManager::uim->currentPlayer;
  PlayerManager::pmscript->AddCoins(buyer, -price);
  PlayerManager::pmscript->AddCardToCollection(buyer, card);
  if (buyer->isDevotionAmuletActivated) UIManager::uim->DevotionAmuletAction(buyer, card);
  MyExtensions::RemoveFirst(counter.ForSale(), card);
  counter.BuyButton()->SetActive(false);
  Notify(counter, "TextKeys.Purchase.Bought");
  MarkOwners(counter);
}

// Nothing is for sale once the player is on his way out.
Ref<CardClass> SelectedCard(const Counter& counter) {
  // Null also stands for an empty selection and for a card that is no longer on sale.
  if (PlayerManager::pmscript->turn.IsLeaving()) return nullptr;
  return FindItem(counter, counter.ForSale(), counter.Selection());
}

void ShowCalligraphy(const Ref<CardClass>& card) {
  // A null card draws an empty Picture, which wipes the symbols of an earlier choice.
  UIManager::uim->sceneCalligraphy->Find<Image>("Calligraphie/CanvasCalligraphy/Calligraphy_Symbols")
      ->picture = card ? card->familleSprite : Picture{};
}

}  // namespace

void UIManager::InitCalligraphyPanel() {
  Prepare(kCalligraphies);
  ShowCalligraphy(nullptr);
}

bool UIManager::CheckIfCalligraphyAvailable(const std::string& name) const {
  return static_cast<bool>(FindItem(kCalligraphies, kCalligraphies.ForSale(), name));
}

void UIManager::SelectCalligraphy(const std::string& name) {
  ShowCalligraphy(Select(kCalligraphies, name, CheckIfCalligraphyAvailable(name)));
}

// No purse is too short: the master takes what there is.
void UIManager::BuyCalligraphy() {
  const Ref<CardClass> card = SelectedCard(kCalligraphies);
  if (!card) return Log::Debug("Cette calligraphie n'est plus dispnoble.");
  Sell(kCalligraphies, card, kCalligraphyPrice);
}

void UIManager::InitLegendaryShopPanel() {
  Prepare(kLegendaryShop);
}

bool UIManager::CheckIfLegendaryItemAvailable(const std::string& name) const {
  return static_cast<bool>(FindItem(kLegendaryShop, kLegendaryShop.ForSale(), name));
}

void UIManager::SelectLegendaryItem(const std::string& itemName) {
  const Ref<CardClass> card = Select(kLegendaryShop, itemName, CheckIfLegendaryItemAvailable(itemName));
  // A card with cout 2 lights Cost2 and hides Cost1 and Cost3. With no card, or a price outside 1
  // to 3, all three are hidden.
  for (int price = 1; price <= 3; ++price) {
    buyLegendaryItemButton->Find(fmt::format("Cost{}", price))->SetActive(card && card->cout == price);
  }
}

// True means that the card was sold; a missing card, a leaving player and a short purse all give
// false.
bool UIManager::BuyLegendaryItem() {
  const Ref<CardClass> card = SelectedCard(kLegendaryShop);
  if (!card || !CanPay(kLegendaryShop, *card,
                       "Le joueur n'a pas assez de pièces pour acheter cet objet légendaire.")) {
    return false;
  }
  Sell(kLegendaryShop, card, card->cout);
  return true;
}

void UIManager::InitAmuletsPanel() {
  Prepare(kAmuletShop);
}

bool UIManager::CheckIfAmuletItemAvailable(const std::string& name) const {
  return static_cast<bool>(FindItem(kAmuletShop, kAmuletShop.ForSale(), name));
}

void UIManager::SelectAmuletItem(const std::string& name) {
  Select(kAmuletShop, name, CheckIfAmuletItemAvailable(name));
}

void UIManager::BuyAmuletItem() {
  const Ref<CardClass> card = SelectedCard(kAmuletShop);
  if (!card ||
      !CanPay(kAmuletShop, *card, "Le joueur n'a pas assez de pièces pour acheter cette amulette.")) {
    return Log::Debug("Cette amulette n'est plus disponible.");
  }
  Sell(kAmuletShop, card, card->cout);
  // ResetExpansionTurn takes this mark off the amulets in the player's collection when his turn is
  // handed over.
  card->isPurchasedThisTurn = true;
  ++currentPlayer->nbAmulets;
  amuletPlayerButton->SetActive(true);
}
