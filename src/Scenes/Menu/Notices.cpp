/*
 * Builds the message dialogs of the menu, all hidden at first. AddMessage makes the common card,
 * to which AddNotice adds one button and AddQuitQuestion two, while AddWaiting makes a smaller
 * card with none. BuildNotices stores its dialogs in the controller.
 */
#include "Scenes/Menu/MenuScene.h"

namespace {

constexpr int kOverEverySheet = 100;

Ui::Dialog AddMessage(SceneObject& parent, Ui::Name name, Ui::Name title, Ui::Name words) {
  const Ui::Dialog dialog = Ui::AddDialog(parent, name, {620, 290}, title);
  Ui::GrowOnWideScreens(dialog.card, 24);
  // The bottom margin of 108 leaves room for the callers' buttons, which reach up to 36 + 60 = 96.
  Ui::AddLabel(dialog.card, "Text", Place::Fill(48, 56, 48, 108), words).size = 22;
  dialog.root.SetActive(false);
  return dialog;
}

SceneObject& AddQuitQuestion(MenuScene& scene) {
  const Ui::Dialog dialog =
      AddMessage(scene.canvas, "QuitApplication_Panel", "TextKeys.Menu.Quit", "TextKeys.Menu.QuitQuestion");
  Ui::AddButton(dialog.card, "Close_Button", Place::Bottom(-132, 36, 240, 60), "TextKeys.Menu.Stay",
                [&root = dialog.root] { root.SetActive(false); });
  Ui::AddPrimaryButton(dialog.card, "Confirm_Button", Place::Bottom(132, 36, 240, 60), "TextKeys.Menu.Quit",
                       [&menu = scene.menu] { menu.QuitApplication(); });
  return dialog.root;
}

}  // namespace

SceneObject& AddNotice(SceneObject& parent, Ui::Name name, Ui::Name title, Ui::Name words) {
  const Ui::Dialog dialog = AddMessage(parent, name, title, words);
  Ui::AddPrimaryButton(dialog.card, "Close_Button", Place::Bottom(0, 36, 240, 60), "TextKeys.Menu.Understood",
                       [&root = dialog.root] { root.SetActive(false); });
  return dialog.root;
}

SceneObject& AddWaiting(SceneObject& parent, Ui::Name name, Ui::Name icon, Ui::Name words) {
  // Nothing on this dialog closes it, so the code that shows it must also hide it.
  const Ui::Dialog dialog = Ui::AddDialog(parent, name, {480, 200});
  Ui::GrowOnWideScreens(dialog.card, 0);
  Ui::Pulse(Ui::AddIcon(dialog.card, "Icon", Place::Top(0, 32, 72, 72), icon).Object());
  Ui::AddHeading(dialog.card, "Text", Place::BottomBand(28, 56, 24), words);
  dialog.root.SetActive(false);
  return dialog.root;
}

void BuildNotices(MenuScene& scene) {
  GameManagerMenuScript& menu = scene.menu;
  SceneObject& canvas = Ui::AddScreenCanvas(scene.root, "Notices_Canvas", kOverEverySheet);
  // This one goes on the menu canvas, not the notices canvas; it covers the sheets because it is
  // added after them.
  menu.quitApplicationPanel = AddQuitQuestion(scene);
  menu.damagedSavePanel =
      AddNotice(canvas, "DamagedSave_Panel", "TextKeys.Menu.DamagedSaveTitle", "TextKeys.Menu.DamagedSave");
  // The entries carry no key, so their order counts: joining failed, no room found, creating
  // failed.
  menu.errorpanels = {
      AddNotice(canvas, "JoinError_Panel", "TextKeys.Menu.NotConnected", "TextKeys.Menu.CannotJoin"),
      AddNotice(canvas, "NoRoomError_Panel", "TextKeys.Menu.NoRoomTitle", "TextKeys.Menu.NoRoom"),
      AddNotice(canvas, "CreateError_Panel", "TextKeys.Menu.NotConnected", "TextKeys.Menu.CannotCreate"),
  };
}
