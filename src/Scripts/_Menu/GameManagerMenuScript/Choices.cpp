/*
 * Handles the menu's choice of a match: its mode, the number of computers, the solo traveller, and
 * the tutorial or classic game. Opening a mode runs ChooseMode first, which overwrites the keys,
 * then shows the panel and sets its default counts; in another order the defaults would be lost.
 * The choices are written to the preferences as they are made, and a marker is moved onto the
 * chosen button to match.
 */
#include <fmt/format.h>

#include <charconv>

#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

namespace {

constexpr int kMostComputers = 3;
constexpr int kBaseTravelers = 10;
constexpr const char* kPortraits = "Left_Panel/Portrait_Panel/Panel";
constexpr const char* kPassAndPlayPanel = "PassAndPlay_Panel";
constexpr const char* kCreatePanel = "NEWCreateMatchmakingOnline_Panel";
constexpr const char* kFriendCreatePanel = "NEWCreateFriendOnline_Panel";

// The panel must exist under "Menu_Canvas", since a reference is returned.
SceneObject& Panel(std::string_view name) {
  return *FindObject("Menu_Canvas")->Find(name);
}

// A number button sits in a group such as "HowManyPlayers_Text", and the group in the panel, hence
// two steps up.
SceneObject& PanelOf(const SceneObject& button) {
  return *button.Parent()->Parent();
}

SceneObject& ComputersButton(const SceneObject& panel, int count) {
  return *panel.Find(fmt::format("HowManyComputers_Text/IA{}_Button", count));
}

// The options of a match are off whenever its panel opens, as ChooseMode leaves their keys.
void Open(SceneObject& panel) {
  for (const Ref<Toggle>& option : panel.GetAllInTree<Toggle>(true)) option->isOn = false;
  panel.SetActive(true);
}

// Copies a position relative to the anchors, so the two coincide only with the same parent frame
// and anchors.
void MoveOnto(const SceneObject& marker, const SceneObject& target) {
  marker.Get<RectTransform>()->anchoredPosition = target.Get<RectTransform>()->anchoredPosition;
}

// The whole name must be a number: "7" gives 7, while "7b" or "Frame" gives 0.
int NumberOf(const SceneObject& portrait) {
  const std::string& name = portrait.Name();
  int number = 0;
  const char* end = name.data() + name.size();
  return std::from_chars(name.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

void GameManagerMenuScript::ChooseMode(const Mode& mode) {
  PlayerPrefsScript& prefs = *PlayerPrefsScript::pps;
  prefs.Set_nbJoueurs(mode.humans);
  prefs.Set_nbIA(mode.computers);
  prefs.Set_isTutorial(mode.tutorial);
  // Resuming is switched off with every mode, so a caller that wants the saved game must set this
  // key afterwards.
  prefs.Set_ResumeGame(0);
  prefs.Set_isOnline(mode.online);
  prefs.Set_isJoining(mode.joining);
  prefs.Set_isJoiningFriend(mode.withFriend);
  prefs.Set_FriendRoom(mode.friendRoom);
  // These options have no field in Mode; a control that wants one of them on has to set it after
  // this call.
  prefs.Reset_isLAN();
  prefs.Reset_isReturnTrip();
  prefs.Reset_PlayWithWendlecott();
  prefs.Reset_RandomCharacterChoice();
}

void GameManagerMenuScript::OpenSoloMenu() {
  ChooseMode({.humans = 1, .computers = 3});
  Open(*chooseTravelerPanel);
  // ChooseMode has already stored the three computers; this only moves the marker to match.
  SelectNumberButton(ComputersButton(*chooseTravelerPanel, 3));
  InitTravelerSelection();
}

void GameManagerMenuScript::OpenPassAndPlayMenu() {
  ChooseMode({});
  Open(Panel(kPassAndPlayPanel));
  InitPassAndPlayMenu();
}

void GameManagerMenuScript::OpenCreateMenu(bool forFriends) {
  // The online key must be stored before the panel is used, because SelectTwoPlayers reads it to
  // decide whether zero computers may be offered.
  ChooseMode({.online = true, .withFriend = forFriends});
  Open(Panel(forFriends ? kFriendCreatePanel : kCreatePanel));
  forFriends ? InitMultiFriendCreateMenu() : InitMultiCreateMenu();
}

void GameManagerMenuScript::InitPassAndPlayMenu() {
  InitCountPanel(kPassAndPlayPanel, 0);
}

void GameManagerMenuScript::InitMultiCreateMenu() {
  InitCountPanel(kCreatePanel, 1);
}

void GameManagerMenuScript::InitMultiFriendCreateMenu() {
  InitCountPanel(kFriendCreatePanel, 1);
}

void GameManagerMenuScript::InitCountPanel(std::string_view name, int fewestComputers) {
  SceneObject& panel = Panel(name);
  // This "IA2_Button" belongs to the group of humans, not of computers. Its marker and the key set
  // below both start at two.
  SelectNumberButton(*panel.Find("HowManyPlayers_Text/IA2_Button"));
  OfferComputers(panel, fewestComputers, kMostComputers);
  PlayerPrefsScript::pps->Set_nbJoueurs(2);
}

// Two humans online need a computer player: the neutral traveller walks only offline.
void GameManagerMenuScript::SelectTwoPlayers(SceneObject& button) {
  OfferComputers(PanelOf(button), PlayerPrefsScript::pps->_isOnline == 1 ? 1 : 0, 3);
}

// Humans and computers together come to five at most: three humans leave room for two computers,
// four for one, five for none.
void GameManagerMenuScript::SelectThreePlayers(SceneObject& button) {
  OfferComputers(PanelOf(button), 0, 2);
}

void GameManagerMenuScript::SelectFourPlayers(SceneObject& button) {
  OfferComputers(PanelOf(button), 0, 1);
}

void GameManagerMenuScript::SelectFivePlayers(SceneObject& button) {
  OfferComputers(PanelOf(button), 0, 0);
}

// Enables the buttons from `fewest` to `most`, dims the others and falls back to the smallest
// count. With 1 and 3, button 0 is dimmed and 1 is marked and stored. An earlier choice is dropped
// even if it is still on offer.
void GameManagerMenuScript::OfferComputers(SceneObject& panel, int fewest, int most) {
  for (int count = 0; count <= kMostComputers; ++count) {
    SceneObject& button = ComputersButton(panel, count);
    const bool offered = count >= fewest && count <= most;
    button.Get<Button>()->interactable = offered;
    button.Get<Image>()->color = button.Find<Image>("Image")->color = WithAlpha(kWhite, offered ? 1 : 0.5f);
  }
  SelectNumberButton(ComputersButton(panel, fewest));
  PlayerPrefsScript::pps->Set_nbIA(fewest);
}

void GameManagerMenuScript::SelectNumberButton(SceneObject& button) {
  MoveOnto(*button.Parent()->Find("Selection_Icon"), button);
}

void GameManagerMenuScript::InitTravelerSelection() {
  const Ref<SceneObject> portraits = chooseTravelerPanel->Find(kPortraits);
  // Showing the first traveller also stores him, so there is a valid choice before any portrait is
  // tapped.
  ShowTraveler(*portraits->Find("1"), 0);
  // The key is read only here, so this method must run again for a change of it to show on the
  // portraits.
  const bool expansion = Prefs::GetInt("PlayWithWendlecott") == 1;
  chooseTravelerPanel->Find("Left_Panel/ExpansionAbout")->SetActive(!expansion);
  for (const Ref<SceneObject>& portrait : portraits->Children()) {
    // A child whose name is not a number counts as 0 and is left alone too.
    if (NumberOf(*portrait) <= kBaseTravelers) continue;
    portrait->SetActive(expansion);
    portrait->Get<Button>()->interactable = expansion;
    portrait->Find<Image>("Image")->color = WithAlpha(kWhite, expansion ? 1 : 0);
  }
}

void GameManagerMenuScript::SelectTravelerSolo(SceneObject& button) {
  // Portrait "4" gives index 3. The button must be a numbered portrait: a 0 would wrap to a huge
  // index, at which `at` throws.
  ShowTraveler(button, size_t(NumberOf(button) - 1));
}

void GameManagerMenuScript::ShowTraveler(SceneObject& button, size_t index) {
  MoveOnto(*travelerCursor, button);
  travelerSprite->picture = travelerSprites.at(index);
  travelerNameText->text = travelerChoice = travelerNames.at(index);
  // The ability is a text key, which the component keeps in the current language; the name and the
  // coin are shown as they are stored.
  travelerAbilityText->Get<ChangeTextDynamicScript>()->Show(travelerAbilities.at(index));
  travelerCoin->text = travelerCoins.at(index);
  ConfirmTravelerChoice();
}

void GameManagerMenuScript::ConfirmTravelerChoice() {
  // The preference takes this name in one word. ShowTraveler has filled the name text by then, so
  // the screen keeps the spaced form.
  if (travelerChoice == "Orle Vant") travelerChoice = "Orlevant";
  Prefs::SetString("SoloTravelerChoice", travelerChoice);
}

void GameManagerMenuScript::SelectTutorialMode() {
  // Takes the tutorial button's visibility as the current state and flips it.
  ShowFirstGameButton(!tutorialButton->IsActive());
}

// Shows exactly one of the two buttons. The stored value runs the other way round: 0 for the
// tutorial, 1 for the classic game.
void GameManagerMenuScript::ShowFirstGameButton(bool tutorial) {
  tutorialButton->SetActive(tutorial);
  varneloClassicButton->SetActive(!tutorial);
  PlayerPrefsScript::pps->Set_FirstGame(tutorial ? 0 : 1);
}
