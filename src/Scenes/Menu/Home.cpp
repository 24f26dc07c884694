/*
 * Builds the home page: the title, the column of game modes, the row of tools and the version
 * text. BuildHome has to create mainMenuPanel before it calls AddModes and AddTools, since both
 * dereference it as their parent. Finished parts are stored in the controller's fields, and
 * presses go back to the controller through callbacks. The title hangs on the canvas itself, so
 * hiding mainMenuPanel does not hide it.
 */
#include "Scenes/Menu/MenuScene.h"
#include "Scripts/Quorv/Views/VersionNumberViewController.h"
#include "Scripts/_SaveState/SaveManager.h"

namespace {

constexpr float kColumnLeft = 64;
constexpr float kColumnWidth = 420;
const Place kModeButton = Place::Size(kColumnWidth, 60);

void AddContinueButton(MenuScene& scene, SceneObject& column) {
  GameManagerMenuScript& menu = scene.menu;
  SceneObject& button = Ui::AddButton(
                            column, "Continue_Button", kModeButton, "TextKeys.Menu.Continue",
                            [&menu] { menu.LaunchSavedGame(); }, "icons/save")
                            .Object();
  // The note is a child of the button and so appears and vanishes with it. Its left offset of 430
  // is the button's width plus a gap of 10.
  SceneObject& note = Ui::AddPlate(button, "Note", Place::Left(kColumnWidth + 10, 0, 330, 60),
                                   WithAlpha(Palette::kPaper, 0.92f));
  Ui::AddCaption(note, "Text", Place::Fill(12, 4, 12, 4), "TextKeys.Menu.OneSave", Align::Left).size = 17;
  // The save manager has an object of its own under the root, so hiding the button it is given
  // does not switch it off as well.
  scene.root.AddChild("SaveManager").Add<SaveManager>().continueButton = button;
}

void AddModes(MenuScene& scene) {
  GameManagerMenuScript& menu = scene.menu;
  SceneObject& column = Ui::AddColumn(*menu.mainMenuPanel, "GameModes_Panel",
                                      Place::Left(kColumnLeft, -44, kColumnWidth, 350), 10);
  column.Get<LayoutRow>()->alignment = 0.5f;
  menu.gameModesPanel = Ui::EaseIn(column, Ui::Motion::FromLeft);

  AddContinueButton(scene, column);
  // This button and the quick game one are kept in controller fields; the other modes are tied to
  // it by their callbacks alone.
  menu.tutorialButton = Ui::AddPrimaryButton(
                            column, "FirstGame_Button", kModeButton, "TextKeys.Menu.LearnToPlay",
                            [&menu] { menu.LaunchTutorialGame(); }, "icons/tutorial")
                            .Object();
  menu.varneloClassicButton = Ui::AddPrimaryButton(
                                  column, "QuickGame_Button", kModeButton, "TextKeys.Menu.QuickGame",
                                  [&menu] { menu.LaunchQuickGame(); }, "icons/play")
                                  .Object();
  Ui::AddButton(
      column, "Solo_Button", kModeButton, "TextKeys.Menu.Solo", [&menu] { menu.OpenSoloMenu(); },
      "icons/person");
  Ui::AddButton(
      column, "PassAndPlay_Button", kModeButton, "TextKeys.Menu.PassAndPlay",
      [&menu] { menu.OpenPassAndPlayMenu(); }, "icons/people");
  Ui::AddButton(
      column, "Online_Button", kModeButton, "TextKeys.Menu.Online",
      [&menu] {
        // The mode is set before the check, so whatever the check leads to already finds an online
        // game chosen.
        menu.ChooseMode({.online = true});
        menu.CheckIfConnected();
      },
      "icons/online");
}

// One name serves the cell, the button and the text key: "Links" gives "Links_Button" and
// "TextKeys.Menu.Links". A new tool therefore needs a text key spelled like its name.
void AddTool(SceneObject& row, const std::string& name, Ui::Name icon, Ui::Action action) {
  SceneObject& cell = Ui::AddGroup(row, name, Place::Size(92, 84));
  Ui::AddIconButton(cell, name + "_Button", Place::Top(0, 0, 58, 58), icon, std::move(action));
  Text& caption =
      Ui::Outlined(Ui::AddCaption(cell, "Text", Place::BottomBand(0, 24, 2), "TextKeys.Menu." + name));
  caption.size = 17;
  caption.wraps = false;
}

void AddTools(MenuScene& scene) {
  GameManagerMenuScript& menu = scene.menu;
  SceneObject& canvas = scene.canvas;
  SceneObject& row =
      Ui::AddRow(*menu.mainMenuPanel, "Tools_Panel", Place::BottomLeft(kColumnLeft, 24, kColumnWidth, 84), 0);
  menu.settingsWide = Ui::EaseIn(row, Ui::Motion::FromBottom);
  AddTool(row, "Settings", "icons/settings", [&menu] {
    menu.ShowSettingsMenuPanel();
    menu.InitAdvancedGraphicsPanel();
  });
  AddTool(row, "Tutorial", "icons/tutorial", [&menu] { menu.LaunchTutorialGame(); });
  AddTool(row, "Gallery", "icons/gallery", [&menu] { menu.LaunchAssetPreviewScene(); });
  // Looked up at the press, because BuildLinks runs after BuildHome and the sheet does not exist
  // yet. The name must stay the one BuildLinks uses.
  AddTool(row, "Links", "icons/link", [&canvas] { canvas.Find("Links_Panel")->SetActive(true); });
  // The quit dialog is also built later, so its field is read through the controller when pressed
  // and must not be copied here.
  AddTool(row, "Quit", "icons/quit", [&menu] { menu.quitApplicationPanel->SetActive(true); });
}

}  // namespace

void BuildHome(MenuScene& scene) {
  GameManagerMenuScript& menu = scene.menu;
  Image& title =
      Ui::AddIcon(scene.canvas, "Title_Panel", Place::Left(kColumnLeft - 32, 236, 510, 170), "brand/title");
  menu.titlePanel = Ui::EaseIn(title.Object(), Ui::Motion::FromTop);
  menu.mainMenuPanel = Ui::AddGroup(scene.canvas, "MainMenu_Panel");
  menu.loginPanel = Ui::AddGroup(*menu.mainMenuPanel, "Login_Panel", Place::TopRight(24, 24, 360, 64));
  AddModes(scene);
  AddTools(scene);
  Text& version = Ui::Outlined(
      Ui::AddCaption(*menu.mainMenuPanel, "Version", Place::BottomRight(20, 14, 200, 24), "", Align::Right));
  version.size = 15;
  version.Object().Add<Quorv::ControllersAndViews::VersionNumberViewController>();
}
