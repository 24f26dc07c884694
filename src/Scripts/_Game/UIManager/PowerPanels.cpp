/*
 * Runs the dialogs in which a traveller's power asks for a confirmation or a choice.
 * OpenPowerPanel shows one sub-panel of characterPouvoir_Panel, the Set methods fill it, and the
 * Select methods carry out the answer through PlayerManager and GameManager. Cards on offer wait
 * between the two in cardClassSetCharacterPanel and saveRencontreToggle. Annaibito has a separate
 * panel, whose chooser is kept in guidedPlayer_. SettleOpenChoice gives default answers to dialogs
 * that are still open.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Log.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/CloseUpPaths.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

using Traveller = CharacterClass::CharacterName;

Ref<PlayerClass> OwnerOf(std::string_view traveller) {
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    // Players may not have a personnage yet, so that is tested before the name. Null means that
    // nobody plays this traveller.
    if (player->personnage && player->personnage->Name() == traveller) return player;
  }
  return nullptr;
}

std::string SubPanelPath(std::string_view traveller) {
  return fmt::format("Panel/{}_Panel", traveller);
}

void ShowCard(const SceneObject& image, const CardClass& card) {
  image.Get<Image>()->picture = card.iconCollection;
  image.Find<Text>("Nom_Text")->text = card.nom;
}

void ShowEncounter(const SceneObject& image, const CardClass& card) {
  ShowCard(image, card);
  image.Find<Image>("Effet_Image")->picture = card.rencontreGain;
  image.Find<ChangeTextDynamicScript>("Effet_Text")->Show(card.description);
}

// A landscape's button, and the mark that says why it cannot be pressed.
void OfferLandscape(const SceneObject& button, std::string_view mark, const Landscape& landscape,
                    const PlayerClass& player) {
  const int level = landscape.LevelOf(player);
  button.Find<Text>("Background/NiveauText")->text = std::to_string(level);
  // Without the casts the integer division would give 0 until the landscape is complete; level 2
  // of 4 parts fills half of the picture.
  button.Find<Image>("Painted")->fillAmount = float(level) / float(landscape.parts);
  button.Find(mark)->SetActive(landscape.IsCompletedBy(player));
  // The button and the mark are opposites: a completed landscape shows its mark and takes no
  // press.
  button.Get<Button>()->SetEnabled(!landscape.IsCompletedBy(player));
}

// Null when the name is no landscape's, or he has nothing left to paint of it.
const Landscape* PaintableLandscape(const PlayerClass& player, const std::string& cardName) {
  const Landscape* landscape = FindLandscape(cardName);
  // A hit is not enough: the entry's cardName must match exactly, so a landscape that was found by
  // some other name is refused.
  if (!landscape || landscape->cardName != cardName) return nullptr;
  if (!landscape->IsCompletedBy(player)) return landscape;
  Log::Debug("Vous avez déjà complété ce panorama, choisissez-en un autre!");
  return nullptr;
}

void ShowOutcome(const SceneObject& subPanel, const Picture& picture, const std::string& words) {
  // Offer and Outcome share the sub-panel, and OpenPowerPanel switches back to the offer at the
  // next opening.
  subPanel.Find("Offer")->SetActive(false);
  subPanel.Find("Outcome")->SetActive(true);
  subPanel.Find<Image>("Outcome/Picture")->picture = picture;
  subPanel.Find<Text>("Outcome/Gain_Text")->text = words;
}

}  // namespace

void UIManager::CloseCharacterPouvoirPanel() {
  // Resets the children so that only Character_Portrait is left active. The next opening then
  // starts without the former sub-panel or the ribbon.
  for (const Ref<SceneObject>& child : characterPouvoir_Panel->Find("Panel")->Children()) {
    child->SetActive(child->Name() == "Character_Portrait");
  }
  characterPouvoir_Panel->Get<Animator>()->SetBool("toShow", false);
  characterPouvoir_Panel->SetActive(false);
  // An answer that arrives after the panel has closed must not set off the power any more.
  mayConfirmPower_ = false;
}

Ref<SceneObject> UIManager::OpenPowerPanel(std::string_view traveller) {
  // Closing first keeps two sub-panels from showing together when one dialog replaces another.
  CloseCharacterPouvoirPanel();
  characterPouvoir_Panel->SetActive(true);
  characterPouvoir_Panel->Get<Animator>()->SetBool("toShow", true);
  const Ref<SceneObject> subPanel = characterPouvoir_Panel->Find(SubPanelPath(traveller));
  subPanel->SetActive(true);
  // Only some sub-panels have the Offer and Outcome pair. ShowOutcome may have left such a panel
  // on its result.
  if (const Ref<SceneObject> offer = subPanel->TryFind("Offer")) {
    offer->SetActive(true);
    subPanel->Find("Outcome")->SetActive(false);
  }
  // Must follow the close above, which clears the flag. SelectYesAnsefor uses it up, so each
  // opening allows one confirmation.
  mayConfirmPower_ = true;
  if (const Ref<PlayerClass> owner = OwnerOf(traveller)) SetCharacterPanel(owner);
  return subPanel;
}

bool UIManager::IsPowerPanelOpen(std::string_view traveller) const {
  // A sub-panel that is active itself still counts as closed while a parent is inactive.
  return characterPouvoir_Panel->Find(SubPanelPath(traveller))->IsActiveInTree();
}

void UIManager::SetCharacterPanel(const Ref<PlayerClass>& owner) {
  const Ref<SceneObject> portrait = characterPouvoir_Panel->Find("Panel/Character_Portrait");
  portrait->Get<Image>()->picture = owner->personnage->portrait;
  portrait->Find<Text>("Text")->text = owner->personnage->ShownName();
  portrait->Find<Image>("CharacterPouvoir_Image")->picture = owner->personnage->pouvoirIcon;
  const Ref<SceneObject> ribbon = characterPouvoir_Panel->Find("Panel/Ruban_Joueur");
  ribbon->SetActive(true);
  ribbon->Get<Image>()->color = owner->couleur;
}

// clang-format off
void UIManager::SetVadrelPanel() { OpenPowerPanel("Vadrel"); }
void UIManager::SetBrevancoPanel() { OpenPowerPanel("Brevanco"); }
void UIManager::SetLunedrixPanel() { OpenPowerPanel("Lunedrix"); }
void UIManager::SetCorvestiPanel() { OpenPowerPanel("Corvesti"); }
void UIManager::SetFalbrinPanel() { OpenPowerPanel("Falbrin"); }
void UIManager::SetOrlevantPanel() { OpenPowerPanel("Orlevant"); }
void UIManager::SetDruskPanel() { OpenPowerPanel("Drusk"); }
void UIManager::SetPeylPanel() { OpenPowerPanel("Peyl"); }
void UIManager::SetMorvathPanel() { OpenPowerPanel("Morvath"); }
void UIManager::SetSkellibrandPanel() { OpenPowerPanel("Skellibrand"); }
void UIManager::SetAnseforPanel() { OpenPowerPanel("Ansefor"); }
// clang-format on

void UIManager::SetOstranePanel(const Ref<CardClass>& c) {
  const Ref<SceneObject> bonus = OpenPowerPanel("Ostrane")->Find("RencontreBonus_Image");
  ShowEncounter(*bonus, *c);
  // Only a card named Shokunin that carries a shokuninItem shows a gift. The gift's picture
  // replaces the effect picture that ShowEncounter has just set, so this order matters.
  const Ref<CardClass> gift = c->nom == "Shokunin" ? c->shokuninItem : nullptr;
  const Ref<Image> family = bonus->Find<Image>("Famille_Image");
  family->SetEnabled(static_cast<bool>(gift));
  if (!gift) return;
  bonus->Find<Image>("Effet_Image")->picture = gift->iconCollection;
  family->picture = gift->familleSprite;
}

void UIManager::SetPellardinPanel() {
  const Ref<PlayerClass> owner = OwnerOf("Pellardin");
  // With all landscapes finished there would be nothing to choose, so no dialog opens.
  if (!owner || HasCompletedEveryLandscape(*owner)) return;
  const Ref<SceneObject> panel = OpenPowerPanel("Pellardin");
  for (const Landscape& landscape : kLandscapes) {
    OfferLandscape(*panel->Find(fmt::format("Text/{}_Image", landscape.name)), "Completed", landscape,
                   *owner);
  }
}

void UIManager::SelectPellardin(const std::string& panoramaname) {
  if (!IsPowerPanelOpen("Pellardin")) return;
  // The owner is used without a null test, relying on SetPellardinPanel, which opens nothing when
  // there is no owner.
  const Ref<PlayerClass> owner = OwnerOf("Pellardin");
  // A refused name leaves the panel open for another choice. An accepted one closes it before
  // painting, so a repeated press stops at the first test.
  if (!PaintableLandscape(*owner, panoramaname)) return;
  CloseCharacterPouvoirPanel();
  PlayerManager::pmscript->PaintChosenPanorama(owner, panoramaname);
}

void UIManager::SetQuillonPanel() {
  const Ref<PlayerClass> owner = OwnerOf("Quillon");
  if (!owner || GameManager::gm->repas.empty()) return;
  const Ref<SceneObject> panel = OpenPowerPanel("Quillon");
  // The meal stays at the front of repas while the question is open. Both answers read it from
  // cardClassSetCharacterPanel and clear saveRepasToggle.
  const Ref<CardClass> meal = saveRepasToggle = cardClassSetCharacterPanel = GameManager::gm->repas.front();
  ShowCard(*panel->Find("RepasOffert_Image"), *meal);
  panel->Find<Image>("RepasOffert_Image/Cout_Image")->picture = meal->iconprix;
  // A meal of the same name that he already holds leaves refusal as the only answer.
  // SelectYesQuillon repeats the test before it acts.
  const bool eaten = owner->Holds(meal->nom);
  panel->Find("Refusal_Text")->SetActive(eaten);
  panel->Find<Button>("Yes_Button")->interactable = !eaten;
}

void UIManager::SelectYesQuillon() {
  // Accepting also requires that the turn is still at the visiting stage; SelectNoQuillon has no
  // such condition.
  if (!IsPowerPanelOpen("Quillon") || !PlayerManager::pmscript->turn.IsVisiting()) return;
  const Ref<PlayerClass> owner = OwnerOf("Quillon");
  const Ref<CardClass> meal = cardClassSetCharacterPanel;
  if (owner->Holds(meal->nom)) {
    Log::Debug("Vous ne pouvez pas acheter ce repas car vous l'avez déjà dans votre collection.");
    return;
  }
  // The meal leaves repas before it enters the collection, so it is never in both, and the decks
  // are updated only after both changes.
  MyExtensions::RemoveFirst(GameManager::gm->repas, meal);
  PlayerManager::pmscript->AddCardToCollection(owner, meal);
  saveRepasToggle = nullptr;
  CloseCharacterPouvoirPanel();
  SettleTable(*owner);
  GameManager::gm->UpdateCardsDecks();
  LeaveInn();
}

void UIManager::SelectNoQuillon() {
  if (!IsPowerPanelOpen("Quillon")) return;
  GameManager& game = *GameManager::gm;
  // The removal comes first and guards the return: a meal that has already left repas is not put
  // back under the pile.
  if (MyExtensions::RemoveFirst(game.repas, cardClassSetCharacterPanel)) {
    game.RemettreCarteEnDessousDeLaPioche(cardClassSetCharacterPanel, game.repas);
  }
  game.UpdateCardsDecks();
  saveRepasToggle = nullptr;
  CloseCharacterPouvoirPanel();
}

void UIManager::SetTamberloPanel() {
  // Drawing again while the dialog is open would overwrite the two waiting cards, and neither
  // would get back to the pile.
  if (!OwnerOf("Tamberlo") || IsPowerPanelOpen("Tamberlo")) return;
  GameManager& game = *GameManager::gm;
  Cards drawn;
  for (int n = 0; n < 2; ++n) {
    // A draw that yields no card is left out. No card at all ends the power, a single one is
    // played without asking, and two open the choice.
    if (const Ref<CardClass> card = game.PiocherUneCarteAuDessus(game.rencontres)) drawn.push_back(card);
  }
  if (drawn.empty()) return;
  if (drawn.size() == 1) {
    StartRoutine(CameraNewControlsScript::ccs->LaunchRencontreTransition(drawn));
    return;
  }
  const Ref<SceneObject> panel = OpenPowerPanel("Tamberlo");
  ShowEncounter(*panel->Find("Rencontre1_Image"), *drawn[0]);
  ShowEncounter(*panel->Find("Rencontre2_Image"), *drawn[1]);
  saveRencontreToggle = drawn;
}

void UIManager::SelectRencontre1Tamberlo() {
  KeepEncounter(0);
}

void UIManager::SelectRencontre2Tamberlo() {
  KeepEncounter(1);
}

void UIManager::KeepEncounter(size_t kept) {
  // The exchange empties the store at once, so a second press finds no pair and returns. kept is 0
  // or 1, which makes 1 - kept the other card: keeping 1 sends drawn[0] under the pile.
  const Cards drawn = std::exchange(saveRencontreToggle, {});
  if (drawn.size() != 2) return;
  GameManager& game = *GameManager::gm;
  game.RemettreCarteEnDessousDeLaPioche(drawn[1 - kept], game.rencontres);
  MyExtensions::RemoveFirst(game.selectedCards, drawn[1 - kept]);
  game.UpdateCardsDecks();
  CloseCharacterPouvoirPanel();
  StartRoutine(CameraNewControlsScript::ccs->LaunchRencontreTransition({drawn[kept]}));
}

void UIManager::SelectYesAnsefor() {
  // Reads and clears the flag in one step, so a double press cannot run the power twice.
  if (!std::exchange(mayConfirmPower_, false)) return;
  const Ref<PlayerClass> player = currentPlayer;
  // Both figures must be taken before the power runs. From 5 coins the stake leaves 4; a purse of
  // 7 afterwards means 7 - 4 = 3 and shows +3, while a purse of 4 shows the no-luck text.
  const int coinsAfterStake = std::max(player->piece() - 1, 0);
  const size_t cardsBefore = player->collection.size();
  CharacterClass::PouvoirCallMethod(player);

  if (player->Is(Traveller::Ansefor)) {
    const int won = player->piece() - coinsAfterStake;
    ShowOutcome(*characterPouvoir_Panel->Find(SubPanelPath("Ansefor")),
                {won > 0 ? "icons/coin" : "icons/die"},
                won > 0 ? fmt::format("+{}", won) : Translate("TextKeys.PowerPanel.NoLuck"));
  } else if (player->Is(Traveller::Morvath)) {
    // An unchanged collection means there is no gift to show, so the panel just closes. Otherwise
    // the last card is taken as the gift, which relies on new cards being added at the end.
    if (player->collection.size() == cardsBefore) return CloseCharacterPouvoirPanel();
    const CardClass& gift = *player->collection.back();
    ShowOutcome(*characterPouvoir_Panel->Find(SubPanelPath("Morvath")), gift.iconCollection, gift.nom);
  }
}

void UIManager::SelectItemOrlevant(int num) {
  const Ref<PlayerClass> owner = OwnerOf("Orlevant");
  Cards& stall = GameManager::gm->selectedCards;
  if (!owner || num < 0 || num >= std::ssize(stall)) return;
  // Holds its own Ref, because the card is removed from the stall below and a reference into the
  // list would no longer point to it.
  const Ref<CardClass> souvenir = stall[num];
  // The charge is one coin, whatever the souvenir's own cout.
  PlayerManager::pmscript->AddCoins(owner, -1);
  PlayerManager::pmscript->AddCardToCollection(owner, souvenir);
  MyExtensions::RemoveFirst(stall, souvenir);
  MyExtensions::RemoveFirst(saveEchoppeToggle, souvenir);
  CloseCharacterPouvoirPanel();
}

void UIManager::SetAnnaibitoPanel(const Ref<PlayerClass>& p, const Ref<CardClass>& /*c*/) {
  // Others get no panel, and guidedPlayer_ keeps its former value.
  if (!p->IsLocalHuman() || p->isNeutre) return;
  guidedPlayer_ = p;
  annaibito_Panel->SetActive(true);
  for (const Landscape& landscape : kLandscapes) {
    OfferLandscape(*annaibito_Panel->Find(fmt::format("Panel/{}Button", landscape.name)), "Croix", landscape,
                   *p);
  }
}

void UIManager::SelectAnnaibitoPanorama(const std::string& panoramaname) {
  if (!annaibito_Panel->IsActive()) return;
  const Landscape* landscape = PaintableLandscape(*guidedPlayer_, panoramaname);
  if (!landscape) return;
  // Closing before painting makes a repeated press fail the test for an active panel.
  CloseAnnaibitoPanel();
  PlayerManager::pmscript->PaintChosenPanorama(guidedPlayer_, panoramaname);

  const Ref<CameraNewControlsScript> camera = CameraNewControlsScript::ccs;
  camera->sceneRencontre->Find(CloseUpPaths::kEncounterLeave)->SetActive(false);
  // Only a visit that is still going on can go on to the panorama.
  const TurnRecord& turn = PlayerManager::pmscript->turn;
  // The landscape has been painted in any case; these tests decide only whether the camera goes on
  // to show it.
  if (!guidedPlayer_->stationActuelle->IsInn() && turn.IsVisiting() && turn.Mover() == guidedPlayer_) {
    StartRoutine(camera->LaunchPanFromRencontre(landscape->name));
  }
}

void UIManager::CloseAnnaibitoPanel() {
  annaibito_Panel->SetActive(false);
}

// The default answers are the first unfinished landscape, the first of two encounters and no meal.
void UIManager::SettleOpenChoice() {
  const auto firstUnfinished = [](const Ref<PlayerClass>& painter) -> std::string {
    const Landscape* landscape = FirstUnfinishedLandscape(*painter);
    return landscape ? landscape->cardName : "";
  };
  if (IsPowerPanelOpen("Pellardin")) SelectPellardin(firstUnfinished(OwnerOf("Pellardin")));
  // Has to come before the plain close below, which would leave the rejected encounter out of the
  // pile and the kept one unplayed.
  if (IsPowerPanelOpen("Tamberlo")) SelectRencontre1Tamberlo();
  if (IsPowerPanelOpen("Quillon")) SelectNoQuillon();
  // Catches the dialogs that only wait for a confirmation, and a Pellardin choice that was refused
  // because nothing is left to paint.
  if (characterPouvoir_Panel->IsActive()) CloseCharacterPouvoirPanel();
  if (annaibito_Panel->IsActive()) SelectAnnaibitoPanorama(firstUnfinished(guidedPlayer_));
}
