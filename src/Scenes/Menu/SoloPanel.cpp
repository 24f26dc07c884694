/*
 * Builds the sheet on which a traveller is chosen for a solo game, with computer opponents and a
 * start button. AddPortraits walks the match content, and AddTraveller appends to parallel lists
 * in the menu script while making a portrait button. One index ties together a traveller's list
 * entries, its place and its button's name. The chosen traveller's picture and texts are handed to
 * the menu as pointers, for its script to fill.
 */
#include <cctype>

#include "Scenes/Match/Content/MatchContent.h"
#include "Scenes/Menu/MenuScene.h"
#include "Scripts/PlayerPrefsScript.h"

namespace {

using Menu = GameManagerMenuScript;
using Traveller = CharacterClass::CharacterName;

constexpr int kBaseTravellers = 10;

// Two rows of five, and under them the expansion's six.
Place PortraitPlace(int index) {
  // Index 7 gives row 1 and column 2, so x = 0 and y = 100 - 104 = -4. Index 10 starts the smaller
  // row at x = -2.5 * 86 = -215, and index 15 ends it at 215.
  const int row = index / 5;
  if (index < kBaseTravellers) return Place::At(float(index % 5 - 2) * 104, 100 - float(row) * 104, 94, 94);
  return Place::At((float(index - kBaseTravellers) - 2.5f) * 86, -104, 78, 78);
}

void AddTraveller(Menu& menu, SceneObject& portraits, const TravellerRecord& record) {
  std::string slug = NameOf(record.name);
  slug[0] = char(std::tolower(slug[0]));
  // Taken before the lists grow, so it is the position of the entries pushed next. The four lists
  // must grow together or later travellers get each other's data. The button's name counts from 1:
  // index 0 is "1".
  const int index = int(menu.travelerNames.size());
  // Just the shown name gets a space. The picture paths use the slug, which keeps the spelling of
  // NameOf apart from its small first letter.
  menu.travelerNames.push_back(record.name == Traveller::Orlevant ? "Orle Vant" : NameOf(record.name));
  menu.travelerSprites.push_back({"travellers/" + slug});
  menu.travelerAbilities.push_back(record.powerKey);
  menu.travelerCoins.push_back(std::to_string(record.coins));

  const Color ring = index < kBaseTravellers ? Palette::kGold : Palette::kBlossom;
  // The clickable object is the parent of the image that AddPortrait returns, and that parent is
  // what SelectTravelerSolo receives.
  SceneObject& button = *Ui::AddPortrait(portraits, std::to_string(index + 1), PortraitPlace(index),
                                         "portraits/" + slug, ring, "Image")
                             .Object()
                             .Parent();
  Ui::MakeButton(button, [&menu, &button] { menu.SelectTravelerSolo(button); });
}

void AddPortraits(Menu& menu, SceneObject& left) {
  SceneObject& portraits = Ui::AddGroup(left, "Portrait_Panel/Panel", Place::TopBand(0, 300));
  for (const TravellerRecord& record : Service<MatchContent>().travellers) {
    // The skipped record takes no index, so the places stay without a gap.
    if (record.name != Traveller::Neutre) AddTraveller(menu, portraits, record);
  }
  menu.travelerCursor = Ui::AddIcon(portraits, "Cursor", Place::Size(104, 104), "ui/chosen-ring").Object();
}

void AddOptions(Menu& menu, SceneObject& left) {
  Ui::AddRule(left, "Rule", Place::TopBand(316, 12));
  AddExpansionToggle(left, Place::TopBand(340, 48, 16)).onValueChanged.Add([&menu](bool) {
    menu.InitTravelerSelection();
  });
  Ui::AddToggle(left, "Random_Toggle", Place::TopBand(396, 48, 16), "TextKeys.Menu.RandomTraveller")
      .onValueChanged.Add([](bool on) {
        // Looked up when the toggle changes, not when the panel is built.
        PlayerPrefsScript& prefs = *PlayerPrefsScript::pps;
        on ? prefs.Set_RandomCharacterChoice() : prefs.Reset_RandomCharacterChoice();
      });
}

// It fills the row of the expansion's portraits while they are away.
void AddExpansionNote(SceneObject& left) {
  // The band runs from 216 to 296. The expansion's portraits lie at 215 to 293, as their centre is
  // 104 below the middle of a 300 high group.
  SceneObject& note = Ui::AddWell(left, "ExpansionAbout", Place::TopBand(216, 80, 12));
  Ui::AddIcon(note, "Icon", Place::Left(12, 0, 52, 52), "icons/expansion");
  Ui::AddCaption(note, "Text", Place::Fill(76, 4, 12, 4), "TextKeys.Menu.ExpansionAbout", Align::Left);
}

void AddChosenTraveller(Menu& menu, SceneObject& right) {
  menu.travelerSprite = Ui::AddIcon(right, "Traveller", Place::TopLeft(0, 0, 212, 297), "");
  menu.travelerNameText = Ui::AddTitle(right, "Name", Place::TopLeft(232, 0, 296, 48), "", Align::Left);
  menu.travelerNameText->color = Palette::kIndigo;
  menu.travelerCoin = Ui::AddCounter(right, "Coins", Place::TopLeft(232, 52, 76, 36), "icons/coin");
  Ui::AddCaption(right, "CoinsAbout", Place::TopLeft(308, 52, 220, 36), "TextKeys.Menu.StartingCoins",
                 Align::Left);
  menu.travelerAbilityText =
      Ui::AddLabel(right, "Ability", Place::TopLeft(232, 108, 296, 189), "", Align::Left);
  menu.travelerAbilityText->verticalAlign = VerticalAlign::Top;
  Ui::AddRule(right, "Rule", Place::TopBand(316, 12));
}

}  // namespace

void BuildSoloPanel(MenuScene& scene) {
  Menu& menu = scene.menu;
  SceneObject& panel = AddSheet(scene.canvas, "ChooseTraveler_Panel", {1176, 624}, "TextKeys.Menu.SoloTitle");
  menu.chooseTravelerPanel = panel;

  SceneObject& left = Ui::AddGroup(panel, "Left_Panel", Place::TopLeft(40, 60, 536, 520));
  AddPortraits(menu, left);
  AddExpansionNote(left);
  AddOptions(menu, left);

  AddChosenTraveller(menu, Ui::AddGroup(panel, "Right_Panel", Place::TopRight(40, 60, 528, 520)));
  AddComputerPicker(scene, panel, Place::TopRight(40, 396, 528, 108), 2, 4);
  Ui::AddPrimaryButton(panel, "Start_Button", Place::BottomRight(134, 34, 340, 64), "TextKeys.Menu.SetOut",
                       [&menu] { menu.LaunchMultiLocalGame(); });
}
