/*
 * Builds the settings sheet in two columns and connects its controls to the menu script, the
 * mixer, the device and the preferences. BuildSettings makes the sheet and hands it to the menu,
 * then helpers hang headings, rows and controls on it at fixed heights. The handlers run later, on
 * user input, and hold references to scripts and controls made here, so those objects must live as
 * long as the controls do. The player's name is edited on a second sheet, which is a child of the
 * canvas and refreshes the name row when confirmed.
 */
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Scene/Device.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/UiEvents.h"
#include "Scenes/Menu/MenuScene.h"
#include "Scenes/Widgets/MuteButton.h"
#include "Scripts/ScreenResolutionManager.h"
#include "Scripts/SoundSwitches.h"
#include "Scripts/_Interface/ProfilPanelScript.h"
#include "Scripts/_Menu/MenuPanelScript.h"
#include "Scripts/_Menu/MixLevels.h"

namespace {

using Menu = GameManagerMenuScript;

constexpr float kColumnWidth = 456;
constexpr float kControlWidth = 264;
constexpr int kLongestName = 20;

// The columns start at 48 and 552 and are 456 wide, so they end at 504 and 1008. That leaves 48
// between them and 48 at the right of the 1056 wide sheet.
Place Row(int column, float y, float height = 48) {
  return Place::TopLeft(column == 0 ? 48 : 552, y, kColumnWidth, height);
}

Place ControlPlace() {
  return Place::Right(0, 0, kControlWidth, 48);
}

void AddSection(SceneObject& panel, Ui::Name name, int column, float y, Ui::Name words) {
  Text& heading = Ui::AddHeading(panel, name, Row(column, y, 36), words, Align::Left);
  heading.color = Palette::kIndigo;
  Ui::AddImage(heading.Object(), "Line", Place::BottomBand(-2, 2), "", WithAlpha(Palette::kCedar, 0.45f));
}

// A row with its name at the left and room for a control at the right.
SceneObject& AddSetting(SceneObject& panel, Ui::Name name, int column, float y, Ui::Name words) {
  SceneObject& row = Ui::AddGroup(panel, name, Row(column, y));
  // The right inset keeps the words out of the control's 264 and leaves a gap of 8, so 456 - 272 =
  // 184 remain for the text.
  Ui::AddLabel(row, "Text", Place::Fill(0, 0, kControlWidth + 8, 0), words, Align::Left);
  return row;
}

void AddLanguage(Menu& menu, SceneObject& panel) {
  std::vector<std::string> names;
  for (const Language& language : kLanguages) names.emplace_back(language.nativeName);
  SceneObject& row = AddSetting(panel, "LanguageText", 0, 108, "TextKeys.Settings.Language");
  Dropdown& list = Ui::AddDropdown(row, "Dropdown", ControlPlace(), names);
  // The index is ignored and the dropdown itself is passed on. Its entries stand in the order of
  // kLanguages, so a selected position is a position in that table.
  list.onValueChanged.Add([&menu, &list](int) { menu.ChangeLanguageGame(list); });
}

MenuPanelScript& AddNamePanel(SceneObject& canvas, ProfilPanelScript& label) {
  SceneObject& sheet = AddSheet(canvas, "Name_Panel", {560, 250}, "TextKeys.Settings.Name");
  MenuPanelScript& script = sheet.Add<MenuPanelScript>();
  Signal<>& close = sheet.Find<Button>("Close_Button")->onClick;
  // Clearing comes before adding, so a click runs HideMenuPanel alone and not the handlers that
  // the sheet put on its close button. In the other order the new handler would be lost too.
  close.Clear();
  close.Add([&script] { script.HideMenuPanel(); });

  script.currentNamePanel = Ui::AddGroup(sheet, "CurrentName_Panel");
  Ui::AddName(*script.currentNamePanel, "CurrentName_Text", Place::TopBand(72, 52, 48)).size = 30;
  // Shared by the field's submit and the button, so both ways of confirming do the same. The row's
  // label is refreshed after ValidName, which has to deal with the typed name first.
  const auto confirm = [&script, &label] {
    script.ValidName();
    label.InitInfosProfil();
  };
  script.modifyNamePanel = Ui::AddGroup(sheet, "ModifyName_Panel");
  InputField& field = Ui::AddInputField(*script.modifyNamePanel, "InputField", Place::TopBand(72, 52, 72),
                                        "TextKeys.Settings.NewName");
  field.characterLimit = kLongestName;
  // What is typed next goes into the new name, without a click on the field first.
  Ui::AddButton(
      *script.currentNamePanel, "Modify_Button", Place::Bottom(0, 36, 280, 56),
      "TextKeys.Settings.ChangeName",
      [&script, &field] {
        // The field sits in the group that this call shows, so the focus is asked for afterwards.
        script.ShowModifyNamePanel();
        Service<UiEvents>().Focus(&field);
      },
      "icons/edit");
  field.onSubmit.Add(confirm);
  Ui::AddPrimaryButton(*script.modifyNamePanel, "Valid_Button", Place::Bottom(0, 36, 280, 56),
                       "TextKeys.Settings.KeepName", confirm);
  return script;
}

void AddPlayerName(SceneObject& canvas, SceneObject& panel) {
  SceneObject& row = AddSetting(panel, "NameText", 0, 164, "TextKeys.Settings.Name");
  // The well is 264 - 56 = 208 wide and stops 56 short of the right edge, which leaves room for
  // the 48 wide edit button and a gap of 8.
  SceneObject& well = Ui::AddWell(row, "Name", Place::Right(56, 0, kControlWidth - 56, 48));
  ProfilPanelScript& label = row.Add<ProfilPanelScript>();
  label.playerName = Ui::AddName(well, "Text", Place::Fill(16, 0, 8, 0), Align::Left);
  MenuPanelScript& editor = AddNamePanel(canvas, label);
  Ui::AddIconButton(row, "Edit_Button", Place::Right(0, 0, 48, 48), "icons/edit", [&editor] {
    editor.Object().SetActive(true);
    editor.Init();
  });
}

void AddOffers(Menu& menu, SceneObject& panel) {
  Ui::AddToggle(Ui::AddGroup(panel, "NotificationsText", Row(0, 224)), "Toggle", Place::Fill(),
                "TextKeys.Settings.OfferTutorial")
      .onValueChanged.Add([&menu](bool) { menu.SelectTutorialMode(); });
  // The stored value is the reverse of the toggle: on writes 0 and off writes 1.
  Ui::AddToggle(Ui::AddGroup(panel, "PushNotificationsText", Row(0, 276)), "Toggle", Place::Fill(),
                "TextKeys.Settings.News")
      .onValueChanged.Add([](bool on) { Prefs::SetInt("PushNotificationsUnsub", on ? 0 : 1); });
}

void AddSound(Menu& menu, SceneObject& panel) {
  // The two buttons span 48 to 268 and 284 to 504, so together they fill the first column with a
  // gap of 16.
  Ui::AddMuteButton(panel, "MusicSound", Place::TopLeft(48, 396, 220, 56), "TextKeys.Settings.Music",
                    SoundSwitches::kMusic, "icons/music",
                    [&menu](SceneObject& button) { menu.MuteMusic(button); });
  Ui::AddMuteButton(panel, "FXSound", Place::TopLeft(284, 396, 220, 56), "TextKeys.Settings.Effects",
                    SoundSwitches::kEffects, "icons/sound",
                    [&menu](SceneObject& button) { menu.MuteFX(button); });
  SceneObject& row = AddSetting(panel, "VolumeText", 0, 464, "TextKeys.Settings.Volume");
  MixLevels& levels = row.Add<MixLevels>();
  // The slider starts at the mixer's present level. That value is given on creation, before the
  // handler is added, so building the row does not call SetMasterSoundLvl.
  Ui::AddSlider(row, "Slider", ControlPlace(), MixLevels::kQuietest, 0,
                Service<AudioMixer>().Volume("MasterVol"))
      .onValueChanged.Add([&levels](float level) { levels.SetMasterSoundLvl(level); });
}

// The last parameter of the range is the highest value and not a count: 3 runs from 0 to 3, which
// makes four steps. The text is a child of the handle and so travels with it; onHandle is what it
// shows at first.
Slider& AddSteps(SceneObject& panel, Ui::Name name, float y, Ui::Name words, int last, Ui::Name onHandle) {
  Slider& slider =
      Ui::AddSlider(AddSetting(panel, name, 1, y, words), "Slider", ControlPlace(), 0, float(last), 0, true);
  Ui::AddNumber(slider.handle->Object(), "Text", Place::At(0, 2, 32, 22), onHandle);
  return slider;
}

void AddResolution(MenuScene& scene, SceneObject& panel) {
  ScreenResolutionManager& resolution =
      scene.root.AddChild("ScreenResolution").Add<ScreenResolutionManager>();
  resolution.slider = AddSteps(panel, "ResolutionText", 108, "TextKeys.Settings.Resolution", 2, "");
  // The captions hang 22 below the slider. The row ends at 108 + 48 = 156, so they reach 178 and
  // stay clear of the next row at 192.
  SceneObject& slider = resolution.slider->Object();
  Ui::AddCaption(slider, "Sharper", Place::BottomLeft(4, -22, 124, 22), "TextKeys.Settings.Sharper",
                 Align::Left);
  Ui::AddCaption(slider, "Faster", Place::BottomRight(4, -22, 124, 22), "TextKeys.Settings.Faster",
                 Align::Right);
  resolution.slider->onValueChanged.Add([&resolution](float) {
    resolution.UpdateResolutionPlayerPrefs();
    resolution.UpdateResolution();
  });
}

void AddGraphics(Menu& menu, SceneObject& panel) {
  menu.aliasingSlider = AddSteps(panel, "AliasingText", 192, "TextKeys.Settings.Smoothing", 3, "0");
  // The handler reads the pointer from the menu when it runs, so aliasingSlider must go on
  // pointing at this slider. The frame rate works the same way.
  menu.aliasingSlider->onValueChanged.Add([&menu](float) { menu.SetAliasing(*menu.aliasingSlider); });
  menu.framerateSlider = AddSteps(panel, "FramerateText", 252, "TextKeys.Settings.Framerate", 1, "30");
  menu.framerateSlider->onValueChanged.Add([&menu](float) { menu.SetFramerate(*menu.framerateSlider); });

  Ui::AddToggle(panel, "FullScreen_Toggle", Row(1, 320), "TextKeys.Settings.FullScreen",
                Service<Device>().fullScreen)
      .onValueChanged.Add([&menu](bool on) {
        // Cleared on either change, so switching off needs nothing more and SetResolutionWindows
        // starts from a cleared flag when switching on.
        Service<Device>().fullScreen = false;
        if (on) menu.SetResolutionWindows();
      });
  menu.enhancedToggle = Ui::AddToggle(panel, "Enhanced_Toggle", Row(1, 376), "TextKeys.Settings.Enhanced");
  menu.enhancedToggle->onValueChanged.Add([&menu](bool) { menu.SetEnhancedGraphics(*menu.enhancedToggle); });
  Ui::AddCaption(panel, "EnhancedAbout", Place::TopLeft(604, 424, 404, 76), "TextKeys.Settings.EnhancedAbout",
                 Align::Left)
      .verticalAlign = VerticalAlign::Top;
}

}  // namespace

// Heights are absolute within the sheet, so a row put in the middle means moving those below it by
// hand. The lowest row, the volume, ends at 464 + 48 = 512 of 556.
void BuildSettings(MenuScene& scene) {
  SceneObject& panel = AddSheet(scene.canvas, "Settings_Panel", {1056, 556}, "TextKeys.Menu.Settings");
  scene.menu.settingsMenuPanel = panel;

  AddSection(panel, "General", 0, 56, "TextKeys.Settings.General");
  AddLanguage(scene.menu, panel);
  AddPlayerName(scene.canvas, panel);
  AddOffers(scene.menu, panel);

  AddSection(panel, "Sound", 0, 344, "TextKeys.Settings.Sound");
  AddSound(scene.menu, panel);

  AddSection(panel, "Graphics", 1, 56, "TextKeys.Settings.Graphics");
  AddResolution(scene, panel);
  AddGraphics(scene.menu, panel);
}
