/*
 * Fills the collection view with one player's cards, points, traveller and badges, and handles its
 * opening and closing. SetCollectionPanel finds the player by the name of his medallion, blanks
 * the whole view, shows it, and then lets one helper per group switch on what he owns. The helpers
 * mostly add to a blank view, so the blanking has to come first. Cards find their place by
 * numbered object names in the scene, while the points come from PlayerManager and Landscape.
 * Closing also moves the tutorial on.
 */
#include <fmt/format.h>

#include <map>

#include "Platform/Animation/Animator.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/CardCaption.h"
#include "Scripts/_Game/CardCollectionScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerInfosScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

using Category = CardClass::Categories;
using Achievement = CardClass::Accomplissements;

constexpr const char* kContent = "Background_Image/Content_Panel";
// White with no opacity: it hides a picture whose component stays enabled, until kWhite brings it
// back.
constexpr Color kClear{1, 1, 1, 0};
// The meal places that are blanked by path, numbered 0 to 3.
constexpr int kMeals = 4;

// Pairs the achievement a card can carry with the name of its badge under
// EndGameAchievement_Panel.
constexpr std::pair<Achievement, const char*> kBadges[]{
    {Achievement::Rencontre, "Achievement_Rencontre"},
    {Achievement::SourceChaude, "Achievement_Source"},
    {Achievement::Echoppe, "Achievement_Shop"},
    {Achievement::Repas, "Achievement_Relais"},
    {Achievement::PanoramaMer, "Achievement_Mer"},
    {Achievement::PanoramaRiziere, "Achievement_Riziere"},
    {Achievement::PanoramaMontagne, "Achievement_Montagne"},
};

std::string MealPath(int k) {
  return fmt::format("Repas_Panel/RepasRelais_Panel/Card_Label{}_Repas", k);
}

void ShowNumber(const SceneObject& parent, std::string_view path, int number) {
  parent.Find<Text>(path)->text = std::to_string(number);
}

// The group name is the start of a panel's name: "Village" writes to
// "Village_Panel/Icon/Image/Text", one of the numbers that the blanking sets to 0.
void ShowPoints(const SceneObject& content, std::string_view group, int points) {
  ShowNumber(content, fmt::format("{}_Panel/Icon/Image/Text", group), points);
}

// Empty when the view has no such picture.
Ref<SceneObject> ShowCard(const SceneObject& content, std::string_view path, const CardClass& card,
                          std::string rulesKey) {
  const Ref<SceneObject> slot = content.TryFind(path);
  if (!slot) return nullptr;
  const Ref<Image> image = slot->Get<Image>();
  // The blanking hides some pictures by disabling them and others by making them clear, so both
  // are undone here, whichever applied to this slot.
  image->SetEnabled(true);
  image->color = kWhite;
  image->picture = card.iconCollection;
  slot->Get<Button>()->SetEnabled(true);
  slot->Get<CardCaption>()->title = card.nom;
  slot->Get<CardCaption>()->rulesKey = std::move(rulesKey);
  return slot;
}

// Reads the player's traveller without a check, so it may run only once he has one;
// SetCollectionPanel returns early otherwise.
void ShowTraveller(const SceneObject& view, const PlayerClass& player) {
  const Ref<SceneObject> left = view.Find("Background_Image/Left_Panel");
  left->Find<Image>("Voyageur_Image")->picture = player.personnage->collectionportrait;
  left->Find<Text>("Voyageur_Image/Text")->text = player.personnage->ShownName();
  left->Find<Image>("Colour")->color = player.couleur;
  ShowNumber(*left, "Coin_Image/Text", player.piece());
  ShowNumber(*left, "Temple_Image/Text", player.offrandeTemple);
  ShowNumber(*left, "Point_Image/Text", player.pointDeVictoire());

  const Ref<SceneObject> top = view.Find("Background_Image/Top_Panel");
  top->Find<Image>("Pouvoir_Image")->picture = player.personnage->pouvoirIcon;
  top->Find<ChangeTextDynamicScript>("Pouvoir_Text")->Show(player.personnage->pouvoirDescription);
  // TapPouvoirCharacter may have hidden one of the two for the player shown before.
  for (const char* part : {"Pouvoir_Image", "Pouvoir_Text"}) top->Find(part)->SetActive(true);
}

void ShowSouvenirs(const SceneObject& content, const Ref<PlayerClass>& player) {
  std::map<CardClass::Familles, int> shown;
  for (const Ref<CardClass>& card : player->CardsOf(Category::Echoppe)) {
    // Each family counts its own places from 0, since a missing map entry starts at zero. With two
    // cards of one family and then one of another, the labels are 0, 1 and again 0.
    const std::string path = fmt::format("Village_Panel/{}_Panel/Card_Label{}_Souvenirs",
                                         NameOf(card->echoppeFamille), shown[card->echoppeFamille]++);
    ShowCard(content, path, *card, "TextKeys.Collection.SouvenirRule");
  }
  ShowPoints(content, "Village", PlayerManager::HowManyCollectionSouvenirPoints(player));
}

void ShowEncounters(const SceneObject& content, const Ref<PlayerClass>& player) {
  int k = 0;
  for (const Ref<CardClass>& card : player->CardsOf(Category::Rencontre)) {
    ShowCard(content, fmt::format("Rencontre_Panel/Personnages_Panel/Card_Label{}_Rencontre", k++), *card,
             card->description);
  }
  ShowPoints(content, "Rencontre", PlayerManager::HowManyCollectionRencontrePoints(player));
}

void ShowMeals(const SceneObject& content, const Ref<PlayerClass>& player) {
  int k = 0;
  for (const Ref<CardClass>& card : player->CardsOf(Category::Relais)) {
    const Ref<SceneObject> slot = ShowCard(content, MealPath(k++), *card, "TextKeys.Collection.MealRule");
    // The places are numbered without gaps from the first, so a missing one means that the row is
    // full. The points below still count every meal.
    if (!slot) break;
    slot->Find<Text>("Nom")->text = card->nom;
    slot->Find<Image>("Coin")->picture = card->iconprix;
    slot->Find<Image>("Coin")->color = kWhite;
  }
  ShowPoints(content, "Repas", PlayerManager::HowManyCollectionRepasPoints(player));
}

void ShowHotSprings(const SceneObject& content, const Ref<PlayerClass>& player) {
  ShowNumber(content, "SourceChaude_Panel/Text", int(player->CardsOf(Category::SourceChaude).size()));
  ShowPoints(content, "SourceChaude", PlayerManager::HowManyCollectionSourceChaudePoints(player));
}

void ShowLandscape(const SceneObject& content, const Landscape& landscape, const PlayerClass& player) {
  const int level = landscape.LevelOf(player);
  const Ref<SceneObject> panel = content.Find(fmt::format("{}_Panel", landscape.name));
  // The level is the number of pictures to light: at level 2, labels 0 and 1 are enabled and the
  // score is PointsAt(2). Pictures above the level stay as the blanking left them.
  for (int j = 0; j < level; ++j) {
    panel->Find<Image>(fmt::format("Card_Label{}_{}", j, landscape.name))->SetEnabled(true);
  }
  // The magnifier is offered only when there is a picture to look at, and no longer once the game
  // is over.
  panel->Find("Loupe")->SetActive(level > 0 && !GameManager::gm->isGameOver);
  ShowPoints(content, landscape.name, Landscape::PointsAt(level));
}

void ShowBadges(const SceneObject& view, const PlayerClass& player) {
  for (const auto& [kind, badge] : kBadges) {
    // A badge counts as won when a card in the player's own collection carries it. It is set to
    // shown or hidden either way, so nothing remains from another player, and it stays hidden
    // until the game is over.
    const bool won = std::ranges::any_of(player.collection,
                                         [&](const auto& card) { return card->accomplissement == kind; });
    view.Find("EndGameAchievement_Panel")->Find(badge)->SetActive(won && GameManager::gm->isGameOver);
  }
}

// The second page lists every card of the expansion, and lights up his.
void ShowExpansionCards(const SceneObject& view, const PlayerClass& player) {
  view.Find("Background_Image/Expansion_Button")->SetActive(GameManager::HasExpansion());
  for (const Ref<SceneObject>& entry : view.Find("Background2_Image/Cards")->Children()) {
    // An entry of this page is matched by its object name, which must therefore equal the name
    // that Holds looks for.
    entry->Find("Owned")->SetActive(player.Holds(entry->Name()));
  }
}

void TurnToFirstPage(const SceneObject& view) {
  // Enlarged cards are put back as part of the reset, so that neither closing nor reopening the
  // view leaves one out of place.
  CardCollectionScript::ReturnCardsUnder(*view.Find(CardCollectionScript::kAnchor));
  view.Find("Background2_Image")->SetActive(false);
  view.Find("Background_Image")->SetActive(true);
}

// Whose collection the button of the board's interface opens.
Ref<PlayerClass> DeviceOwner() {
  const PlayerManager& match = *PlayerManager::pmscript;
  if (GameManager::gm->onlineGame) return match.FindPlayerWithId(GameManager::gm->yourPlayerIdOnNetwork);
  // With a single human among computers the button always shows his cards, even during a
  // computer's turn: 4 players with 3 computers leave 1, which is below 2. With two or more humans
  // sharing the device, it follows the current player.
  if (match.howManyIAPlayers > 0 && match.howManyPlayers - match.howManyIAPlayers < 2) {
    for (const Ref<PlayerClass>& player : match.players) {
      if (!player->isIA && !player->isNeutre) return player;
    }
  }
  return UIManager::uim->currentPlayer;
}

}  // namespace

Ref<PlayerClass> UIManager::PlayerOfMedallion(std::string_view name) const {
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    if (player->MedallionName() == name) return player;
  }
  return nullptr;
}

void UIManager::SetCollectionPanel(const std::string& id) {
  // The same call opens and closes. If a card is zoomed, this only ends the zoom, and the panel
  // stays open.
  if (collection_Panel->IsActive()) return CloseCollectionPanel();
  const Ref<PlayerClass> player = PlayerOfMedallion(id);
  // An unknown medallion name leaves the panel closed.
  if (!player) return;
  InitalizeCollectionPanel();
  ShowCollectionPanel();
  // Before a traveller is chosen, the view opens blank instead of reading a portrait that is not
  // there.
  if (!player->personnage) return;

  const Ref<SceneObject> content = collection_Panel->Find(kContent);
  ShowTraveller(*collection_Panel, *player);
  ShowSouvenirs(*content, player);
  ShowEncounters(*content, player);
  ShowMeals(*content, player);
  ShowHotSprings(*content, player);
  for (const Landscape& landscape : kLandscapes) ShowLandscape(*content, landscape, *player);
  ShowBadges(*collection_Panel, *player);
  ShowExpansionCards(*collection_Panel, *player);
}

// Takes the view back to an empty state, whoever was shown last. The tags in the scene decide how
// each object is hidden, so a new card picture needs the right tag to be cleared here.
void UIManager::InitalizeCollectionPanel() {
  const Ref<SceneObject> content = collection_Panel->Find(kContent);
  for (const Ref<SceneObject>& object : content->Descendants(true)) {
    if (object->tag == "Carte") object->Get<Image>()->SetEnabled(false);
    if (object->tag == "CarteItem") object->Get<Image>()->color = kClear;
    // An empty place must not be tappable, or it would zoom a leftover picture; ShowCard enables
    // the button again.
    if (object->TryGet<CardCaption>() && !object->tag.empty()) object->Get<Button>()->SetEnabled(false);
    if (object->Name() == "Icon") ShowNumber(*object, "Image/Text", 0);
  }
  for (const char* path :
       {"Top_Panel/Pouvoir_Text", "Left_Panel/Coin_Image/Text", "Left_Panel/Temple_Image/Text",
        "Left_Panel/Point_Image/Text", "Left_Panel/Voyageur_Image/Text"}) {
    collection_Panel->Find("Background_Image")->Find<Text>(path)->text.clear();
  }
  for (int k = 0; k < kMeals; ++k) {
    content->Find<Text>(MealPath(k) + "/Nom")->text.clear();
    content->Find<Image>(MealPath(k) + "/Coin")->color = kClear;
  }
  TurnToFirstPage(*collection_Panel);
}

void UIManager::ShowCollectionPanel() {
  collection_Panel->SetActive(true);
}

void UIManager::CloseCollectionPanel() {
  // This check must come before ZoomImage, which picks the objectives' picture once the collection
  // is closed.
  if (!collection_Panel->IsActive()) return;
  // Closing goes one step at a time: the first call ends a zoom, the next closes the panel.
  if (ZoomImage()->Get<Animator>()->GetBool("isZoomed")) return CloseZoomCard();
  TurnToFirstPage(*collection_Panel);
  for (const Ref<PlayerInfosScript>& medallion : PlayerInfosScript::All())
    medallion->currentSelected = nullptr;
  collection_Panel->SetActive(false);

  // The tutorial holds the shop's turn open until the collection has been seen.
  CameraNewControlsScript& board = *CameraNewControlsScript::ccs;
  // The flag set below lets this step run once, and only after the shop part is done.
  if (!InTutorial() || !board.tutoShopDone || board.tutoCollectionDone) return;
  MaskActionPanel();
  ShowGuideBox("DialogueBox_AITurns");
  board.tutoCollectionDone = true;
  TriggerGuide("Show");
}

void UIManager::OpenCollection() {
  const CameraNewControlsScript& board = *CameraNewControlsScript::ccs;
  // Online, the stored tutorial setting is ignored. Offline, 0 opens freely, 1 opens only once the
  // shop part is done, and other values refuse.
  const int tutorial = GameManager::gm->onlineGame ? 0 : Prefs::GetInt("isTutorial");
  if (tutorial != 0 && (tutorial != 1 || !board.tutoShopDone)) return;
  const Ref<PlayerClass> player = DeviceOwner();
  if (player && !player->isNeutre) PlayerInfosScript::OpenPanel(player->MedallionName());
  if (tutorial == 1 && !board.tutoCollectionDone) ShowGuideBox("DialogueBox_EnterCollection");
}

// Swaps the power's picture and its text. Both are visible when the view is filled, so the first
// tap leaves the picture alone.
void UIManager::TapPouvoirCharacter(const Ref<SceneObject>& panel) {
  const bool showsText = panel->Find("Pouvoir_Text")->IsActive();
  panel->Find("Pouvoir_Text")->SetActive(!showsText);
  panel->Find("Pouvoir_Image")->SetActive(showsText);
}
