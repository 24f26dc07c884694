/*
 * Builds the panels on which the numbers of players and computers are chosen before a match.
 * AddPicker lays out a row of numbered tiles, and the two pickers built on it supply a range and a
 * callback that stores the count through PlayerPrefsScript. AddCountPanel puts both pickers on a
 * hidden sheet, which its callers complete with a start button that launches through the menu
 * controller.
 */
#include <fmt/format.h>

#include "Scenes/Menu/MenuScene.h"
#include "Scripts/PlayerPrefsScript.h"

namespace {

using Menu = GameManagerMenuScript;

constexpr Vec2 kCountButton{104, 64};
constexpr float kCountPitch = 120;
constexpr float kPickerHeight = 108;

struct Picker {
  Ui::Name name;
  Ui::Name heading;
  Ui::Name icon;
  int fewest;
  int most;
};

void AddPicker(Menu& menu, SceneObject& panel, const Place& place, const Picker& picker,
               const std::function<void(SceneObject& button, int count)>& choose) {
  SceneObject& group = Ui::AddGroup(panel, picker.name, place);
  Ui::AddHeading(group, "Text", Place::TopBand(0, 32), picker.heading).size = 24;
  for (int count = picker.fewest; count <= picker.most; ++count) {
    // Centres the row on the group for any range: with counts 2 to 5 the middle is 3.5, so the
    // tiles stand at -180, -60, 60 and 180.
    const float x = (float(count) - float(picker.fewest + picker.most) / 2) * kCountPitch;
    // Both pickers name their tiles this way, so a count panel holds IA2_Button and IA3_Button
    // twice, told apart by the name of their group.
    Image& tile = Ui::AddImage(group, fmt::format("IA{}_Button", count),
                               Place::At(x, -20, kCountButton.x, kCountButton.y), "ui/tile");
    tile.border = 20;
    SceneObject& button = tile.Object();
    Ui::AddIcon(button, "Image", Place::Right(12, 2, 40, 40), picker.icon);
    Ui::AddNumber(button, "Text", Place::Left(14, 2, 36, 38), std::to_string(count));
    // The callback is copied because the parameter is gone once AddPicker returns; the button and
    // the controller belong to the scene and can be held by reference.
    Ui::MakeButton(button, [&menu, &button, choose, count] {
      menu.SelectNumberButton(button);
      choose(button, count);
    });
  }
  Ui::AddImage(group, "Selection_Icon", Place::Size(kCountButton.x + 12, kCountButton.y + 12), "ui/chosen")
      .border = 24;
}

void AddPlayerPicker(Menu& menu, SceneObject& panel, const Place& place) {
  // Indexed by count - 2, so the order and length must follow the range 2 to 5 given below: a tap
  // on 4 takes entry 2, SelectFourPlayers.
  constexpr std::array kHandlers{&Menu::SelectTwoPlayers, &Menu::SelectThreePlayers, &Menu::SelectFourPlayers,
                                 &Menu::SelectFivePlayers};
  AddPicker(menu, panel, place, {"HowManyPlayers_Text", "TextKeys.Menu.HowManyPlayers", "icons/person", 2, 5},
            [&menu, kHandlers](SceneObject& button, int count) {
              (menu.*kHandlers[count - 2])(button);
              PlayerPrefsScript::pps->Set_nbJoueurs(count);
            });
}

// The lower picker ends at 240 + 108 = 348 from the top; whatever height leaves below that is for
// the caller's own controls.
SceneObject& AddCountPanel(MenuScene& scene, Ui::Name name, float height, Ui::Name title, Ui::Name about) {
  SceneObject& panel = AddSheet(scene.canvas, name, {720, height}, title);
  Ui::AddCaption(panel, "About", Place::TopBand(52, 56, 48), about);
  AddPlayerPicker(scene.menu, panel, Place::TopBand(116, kPickerHeight, 40));
  AddComputerPicker(scene, panel, Place::TopBand(240, kPickerHeight, 40), 0, 3);
  return panel;
}

void AddCreatePanel(MenuScene& scene, Ui::Name name, Ui::Name title, Ui::Name about) {
  SceneObject& panel = AddCountPanel(scene, name, 490, title, about);
  Ui::AddPrimaryButton(panel, "Start_Button", Place::Bottom(0, 36, 340, 64), "TextKeys.Menu.OpenRoom",
                       [&menu = scene.menu] { menu.LaunchMultiOnlineGame(); });
}

}  // namespace

void AddComputerPicker(MenuScene& scene, SceneObject& panel, const Place& place, int fewest, int most) {
  // The callback ignores the button, as AddPicker has already passed it to SelectNumberButton.
  AddPicker(scene.menu, panel, place,
            {"HowManyComputers_Text", "TextKeys.Menu.HowManyComputers", "icons/computer", fewest, most},
            [](SceneObject&, int count) { PlayerPrefsScript::pps->Set_nbIA(count); });
}

Toggle& AddExpansionToggle(SceneObject& parent, const Place& place) {
  Toggle& toggle = Ui::AddToggle(parent, "Expansion_Toggle", place, "TextKeys.Menu.Expansion");
  // The preference is written on a change of the switch; building the toggle does not read the
  // stored value back.
  toggle.onValueChanged.Add([](bool on) { PlayerPrefsScript::pps->Set_PlayWithWendlecott(on); });
  return toggle;
}

void BuildCountPanels(MenuScene& scene) {
  SceneObject& panel = AddCountPanel(scene, "PassAndPlay_Panel", 560, "TextKeys.Menu.PassAndPlay",
                                     "TextKeys.Menu.PassAndPlayAbout");
  Ui::AddRule(panel, "Rule", Place::TopBand(364, 12, 60));
  AddExpansionToggle(panel, Place::Top(0, 388, 312, 48));
  Ui::AddPrimaryButton(panel, "Start_Button", Place::Bottom(0, 36, 340, 64), "TextKeys.Menu.SetOut",
                       [&menu = scene.menu] { menu.LaunchMultiLocalGame(); });

  AddCreatePanel(scene, "NEWCreateMatchmakingOnline_Panel", "TextKeys.Menu.OpenRoomTitle",
                 "TextKeys.Menu.OpenRoomAbout");
  AddCreatePanel(scene, "NEWCreateFriendOnline_Panel", "TextKeys.Menu.FriendRoomTitle",
                 "TextKeys.Menu.FriendRoomAbout");
}
