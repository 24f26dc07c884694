/*
 * Builds the pause menu and the panel that asks for a player's name. AddPauseMenu fills one
 * dialog: four helpers lay the setting rows on its root, AddChoices puts the buttons on its card,
 * and the root is then stored in the UIManager, hidden. The controls keep no settings of their own
 * here; their callbacks pass each change on to the game, the camera, the players or the UIManager.
 * The callbacks hold on to those objects, so they must live as long as the menu.
 */
#include "Platform/Text/Localization.h"
#include "Scenes/Match/Board/Board.h"
#include "Scenes/Widgets/MuteButton.h"
#include "Scripts/OnlyOnSoloScript.h"
#include "Scripts/SoundSwitches.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Interface/EnabledWhileScript.h"
#include "Scripts/_Interface/ProfilPanelScript.h"

using namespace Ui;

namespace {

// The width leaves a margin of 48 on each side of a row: (680 - 584) / 2.
constexpr Vec2 kCardSize{680, 584};
constexpr float kRowWidth = 584;
constexpr float kLabelWidth = 260;

// The rows are the panel's own children, laid over its card.
Place Row(int index) {
  // A row is 56 high and the step is 64, which leaves a gap of 8. Row 0 sits at 192 and row 4, the
  // last in use, at -64.
  return Place::At(0, 192 - 64.f * float(index), kRowWidth, 56);
}

// The label stops 8 short of kLabelWidth, so that a control starting there does not touch the
// words.
SceneObject& AddSetting(SceneObject& panel, Name name, int index, Name label) {
  SceneObject& row = AddGroup(panel, name, Row(index));
  AddLabel(row, "Label", Place::Left(0, 0, kLabelWidth - 8, 56), label, Align::Left);
  return row;
}

void AddLanguage(GameManager& game, SceneObject& panel) {
  std::vector<std::string> names;
  // The order of kLanguages must be kept, because the dropdown reports only the index of the
  // chosen name and that index goes straight to ChangeLanguageGame.
  for (const Language& language : kLanguages) names.emplace_back(language.nativeName);
  SceneObject& row = AddSetting(panel, "LanguageText", 0, "TextKeys.Pause.Language");
  AddDropdown(row, "Dropdown", Place::Right(0, 0, kRowWidth - kLabelWidth, 48), std::move(names))
      .onValueChanged.Add([&game](int index) { game.ChangeLanguageGame(index); });
}

// The two buttons share row 1 and take only its height from Row. Each is 284 wide and centred 150
// from the middle, so they span -292 to -8 and 8 to 292: the full row width with a gap of 16.
void AddMuteButtons(GameManager& game, SceneObject& panel) {
  const float y = Row(1).anchoredPosition.y;
  AddMuteButton(panel, "MusicSound", Place::At(-150, y, 284, 52), "TextKeys.Settings.Music",
                SoundSwitches::kMusic, "icons/music",
                [&game](SceneObject& button) { game.MuteMusic(button); });
  AddMuteButton(panel, "FXSound", Place::At(150, y, 284, 52), "TextKeys.Settings.Effects",
                SoundSwitches::kEffects, "icons/sound",
                [&game](SceneObject& button) { game.MuteFX(button); });
}

// Shows the slider's value as the panel opens and as the slider moves.
class SliderLabel : public Component {
 public:
  // Asks again on each late update instead of listening to the slider, and passes the label's own
  // object as the one to fill.
  void LateUpdate() override { UIManager::uim->SetSliderValue(Object()); }
};

void AddSensitivity(MatchScene& scene, SceneObject& panel) {
  AddSetting(panel, "SensitivityText", 2, "TextKeys.Pause.Sensitivity");
  // The 56 taken off is the room for the number at the right end of the row, which leaves 268 for
  // the slider.
  const float width = kRowWidth - kLabelWidth - 56;
  // The slider is a child of the panel, not of the row, so its centre is worked out from the row's
  // middle: 260 + (268 - 584) / 2 = 102. It then runs from -32, where the label column ends, to
  // 236.
  const Place place = Place::At(kLabelWidth + (width - kRowWidth) / 2, Row(2).anchoredPosition.y, width, 48);
  Slider& slider = AddSlider(panel, "SensitivitySlider", place, 0.1f, 1, 0.5f);
  // The new value is ignored; the camera is given the slider's object instead.
  slider.onValueChanged.Add(
      [camera = scene.camera, &slider](float) { camera->SetCameraSpeedSensitivity(slider.Object()); });
  AddNumber(slider.Object(), "Readout/Box/Value", Place::Right(-56, 0, 52, 24), "")
      .Object()
      .Add<SliderLabel>();
}

// The toggle lies inside a group that makes up the row, so a caller reaches the whole row through
// the toggle's parent.
Toggle& AddSwitch(SceneObject& panel, Name name, int index, Name label) {
  return AddToggle(AddGroup(panel, name, Row(index)), "Toggle", Place::Left(0, 0, kRowWidth, 48), label);
}

void AddSwitches(MatchScene& scene, SceneObject& panel) {
  AddSwitch(panel, "HDGraphicsText", 3, "TextKeys.Pause.Graphics")
      .onValueChanged.Add([camera = scene.camera](bool) { camera->SetEnhancedGraphics(); });
  Toggle& fast = AddSwitch(panel, "FastAIText", 4, "TextKeys.Pause.FastComputers");
  // SetSkipAIAnims is called on either change. Switching off also calls AccelerateGame(1), so that
  // no earlier speed stays behind.
  fast.onValueChanged.Add([&players = scene.players, &game = scene.game](bool isOn) {
    players.SetSkipAIAnims();
    if (!isOn) game.AccelerateGame(1);
  });
  // The script goes on the row rather than on the toggle, so that it governs the label and the
  // switch together.
  fast.Object().Parent()->Add<OnlyOnSoloScript>();
}

// The null test must come first, since the portrait may have no player. Neutral and computer
// players keep their names, and online nobody is renamed.
bool CanRename() {
  const Ref<PlayerClass> player = UIManager::uim->PortraitPlayer();
  return player && !player->isNeutre && !player->isIA && !GameManager::gm->onlineGame;
}

void AddChoices(MatchScene& scene, SceneObject& card) {
  UIManager& ui = scene.ui;
  // PortraitPlayer is read at the click, not when the menu is built, so the name asked for is that
  // of the player then shown. It is dereferenced directly, which relies on the CanRename condition
  // given to the button below.
  const Action rename = [&ui] {
    ui.SetAskNamePanel(ui.PortraitPlayer()->id);
    ui.ShowAskNamePanel();
  };
  AddButton(card, "Rename_Button", Place::Bottom(-150, 116, 284, 56), "TextKeys.Pause.Rename", rename,
            "icons/edit")
      .Object()
      .Add<EnabledWhileScript>(CanRename);
  // AddOverlays builds this menu before the quit panel, so quitApplicationPanel is not set yet.
  // The callback therefore captures the UIManager and looks the panel up when clicked.
  AddButton(
      card, "Leave_Button", Place::Bottom(150, 116, 284, 56), "TextKeys.Pause.Leave",
      [&ui] { ui.quitApplicationPanel->SetActive(true); }, "icons/quit");
  AddPrimaryButton(
      card, "Resume_Button", Place::Bottom(0, 36, 360, 64), "TextKeys.Pause.Resume",
      [&game = scene.game] { game.ResumeGame(); }, "icons/play");
  AddCloseButton(card, [&game = scene.game] { game.PauseGame(); });
}

void AddAskNamePanel(UIManager& ui, SceneObject& canvas) {
  const Dialog bubble = AddDialog(canvas, "AskName_Panel", {520, 300}, {}, "Bulle_Panel/Fond_Image");
  AddTitle(bubble.card, "Text", Place::TopBand(24, 48, 40), "");
  SceneObject& title =
      AddLabel(bubble.card, "Titre_Text", Place::TopBand(76, 36, 48), "TextKeys.Pause.AskName").Object();
  InputField& field = AddInputField(title, "InputField", Place::BottomBand(-60, 48), "");
  field.characterLimit = 16;
  // The profile script works on the field's placeholder text, not on what is typed into the field.
  field.Object().Add<ProfilPanelScript>().playerName = field.placeholder->Get<Text>();
  Button& confirm = AddPrimaryButton(bubble.card, "Button_ValidName/Button_Validation",
                                     Place::Bottom(0, 32, 280, 60), "TextKeys.Pause.KeepName");
  // Submitting the field runs the confirm button's click, so both ways of confirming stay the
  // same.
  field.onSubmit.Add([&confirm] { confirm.OnClick(); });
  AddCloseButton(bubble.card, [&ui] { ui.CloseAskNamePanel(); });
  ui.askName_Panel = Board::Hidden(bubble.root);
}

}  // namespace

// Rows go on the root and choices on the card, so the rows' positions count from the middle of the
// root while the buttons' count from the card's lower edge.
void Board::AddPauseMenu(MatchScene& scene, SceneObject& canvas) {
  const Dialog menu = AddDialog(canvas, "Menu_Panel", kCardSize, "TextKeys.Pause.Title");
  AddLanguage(scene.game, menu.root);
  AddMuteButtons(scene.game, menu.root);
  AddSensitivity(scene, menu.root);
  AddSwitches(scene, menu.root);
  AddChoices(scene, menu.card);
  scene.ui.menu_Panel = Hidden(menu.root);
  AddAskNamePanel(scene.ui, canvas);
}
