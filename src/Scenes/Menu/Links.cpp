/*
 * Builds the hidden "Links_Panel" sheet, with buttons for outside pages and a field for a mail
 * address. BuildLinks makes one button for each row of kLinks, and the row's address decides
 * whether it can be pressed. Opening a page and storing the typed mail are both left to the menu
 * controller.
 */
#include "Scenes/Menu/MenuScene.h"

namespace {

using Menu = GameManagerMenuScript;

struct Link {
  Ui::Name name;
  Ui::Name words;
  Ui::Name icon;
  // Called without a controller, unlike open, which needs one. The two must belong to the same
  // page, since one enables the button and the other acts on it.
  std::string (*address)();
  void (Menu::*open)();
};

constexpr Link kLinks[] = {
    {"BoardGame_Button", "TextKeys.Links.BoardGame", "icons/die", Menu::GamePageAddress,
     &Menu::MoreAboutBoardGameButton},
    {"Chat_Button", "TextKeys.Links.Chat", "icons/friends", Menu::ChatAddress, &Menu::OnDiscordButtonClicked},
    {"Privacy_Button", "TextKeys.Links.Privacy", "icons/lock", Menu::PrivacyPolicyAddress,
     &Menu::ShowPrivacyPolicy},
};

void AddMailField(Menu& menu, SceneObject& panel) {
  Ui::AddLabel(panel, "MailAbout", Place::BottomBand(128, 56, 56), "TextKeys.Links.MailAbout");
  InputField& field =
      Ui::AddInputField(panel, "Mail_InputField", Place::BottomBand(72, 52, 80), "TextKeys.Links.Mail");
  Text& answer = Ui::AddCaption(panel, "MailAnswer", Place::BottomBand(32, 32, 48), "");
  field.onEndEdit.Add([&menu, &field, &answer](const std::string& typed) {
    // Runs for an empty entry too; its result is then not shown, and the caption is cleared
    // instead.
    const bool kept = menu.SaveTextInFile(field);
    Ui::SetWords(answer, typed.empty() ? ""
                         : kept        ? "TextKeys.Links.MailKept"
                                       : "TextKeys.Links.MailRefused");
  });
}

}  // namespace

void BuildLinks(MenuScene& scene) {
  SceneObject& panel = AddSheet(scene.canvas, "Links_Panel", {620, 530}, "TextKeys.Menu.Links");
  SceneObject& column = Ui::AddColumn(panel, "Links", Place::TopBand(64, 252, 56), 12);
  bool allSet = true;
  for (const Link& link : kLinks) {
    Button& button = Ui::AddButton(
        column, link.name, Place::Size(460, 56), link.words,
        [&menu = scene.menu, open = link.open] { (menu.*open)(); }, link.icon);
    // A link without an address keeps its place in the column but cannot be pressed. One such link
    // is enough to clear allSet and bring up the caption below.
    button.interactable = !link.address().empty();
    allSet &= button.interactable;
  }
  if (!allSet) Ui::AddCaption(column, "Unset", Place::TopBand(0, 46), "TextKeys.Links.Unset");
  Ui::AddRule(panel, "Rule", Place::BottomBand(192, 12, 60));
  AddMailField(scene.menu, panel);
}
