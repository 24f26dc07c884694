/*
 * Builds the sheets that change an account: avatar, name, email, password and deletion. Each one
 * fills its controls when shown if there is a stored value to start from, and its submit button
 * calls the matching DatabaseServerAPI method. Success comes back through the api's formAccepted
 * event, which all the sheets share, so an accepted request hides every one of them, whichever was
 * open.
 */
#include "Platform/Net/AccountProtocol.h"
#include "Platform/Storage/Prefs.h"
#include "Scenes/Menu/Account/AccountScene.h"
#include "Scripts/_Interface/EnabledWhileScript.h"
#include "Scripts/_Interface/SelectAvatarScript.h"

namespace {

const Place kSubmit = Place::Bottom(0, 36, 320, 60);

void CloseWhenAccepted(DatabaseServerAPI& api, SceneObject& sheet) {
  api.formAccepted.Add([&sheet] { sheet.SetActive(false); });
}

// The first picture is what a new account has; it cannot be chosen.
void AddAvatarChoices(SceneObject& sheet, SelectAvatarScript& picker, const std::vector<Picture>& avatars) {
  // Starts at 1 to leave out the first picture. Ids 1 to 6 go in the upper row and the rest in the
  // lower; both rows must exist before this is called.
  for (int id = 1; id < std::ssize(avatars); ++id) {
    const char* line = id <= 6 ? "Upper" : "Lower";
    SceneObject& cell = Ui::AddGroup(*sheet.Find(line), std::to_string(id), Place::Size(112, 112));
    Ui::AddPortrait(cell, "Avatar", Place::Fill(), avatars[size_t(id)].id, Palette::kGold);
    SceneObject& mark =
        Ui::AddPlate(cell, "Validation_Image", Place::BottomRight(-4, -4, 42, 42), Palette::kPine);
    Ui::AddIcon(mark, "Icon", Place::Fill(6), "icons/check");
    // Marks are added in id order from 1, so the mark for an id is at id - 1: avatar 7 has the
    // mark at index 6.
    picker.validationImages.push_back(mark);
    Ui::MakeButton(cell, [&picker, id] {
      picker.SetAvatarSelectedId(id);
      // The chosen mark is switched on first, as the call after it deals only with the others.
      picker.validationImages[size_t(id - 1)]->SetActive(true);
      picker.HideOtherValidationImages();
    });
  }
}

void BuildAvatarPicker(AccountScene& scene) {
  DatabaseServerAPI& api = scene.api;
  SceneObject& sheet =
      AddSheet(scene.canvas, "ModifyAvatar_Panel", {860, 440}, "TextKeys.Account.ChooseAvatar");
  SelectAvatarScript& picker = sheet.Add<SelectAvatarScript>();
  Ui::AddRow(sheet, "Upper", Place::TopBand(64, 112));
  Ui::AddRow(sheet, "Lower", Place::TopBand(192, 112));
  AddAvatarChoices(sheet, picker, api.avatars);
  Button& save =
      Ui::AddPrimaryButton(sheet, "Confirm_Button", kSubmit, "TextKeys.Account.Save", [&api, &picker] {
        // Opening the sheet writes avatarSelectedId directly, without the setter. Setting the same
        // id again makes sure the setter has run even if the player saves without touching a
        // picture.
        picker.SetAvatarSelectedId(picker.avatarSelectedId);
        api.ModifyAvatar();
      });
  // Id 0 is the picture that is not offered, so a player who still has it must pick another before
  // saving.
  save.Object().Add<EnabledWhileScript>([&picker] { return picker.avatarSelectedId != 0; });
  // Closing with the button abandons the choice, and RestoreAvatar is called for that case only,
  // not after a save.
  sheet.Find<Button>("Close_Button")->onClick.Add([&api] { api.RestoreAvatar(); });
  WhenShown(sheet, [&picker] {
    // Starts from the stored avatar. All marks are switched on and then the others hidden, so a
    // mark left from an earlier, abandoned choice does not remain.
    picker.avatarSelectedId = Prefs::GetInt("AccountAvatar");
    for (const Ref<SceneObject>& mark : picker.validationImages) mark->SetActive(true);
    picker.HideOtherValidationImages();
  });
  CloseWhenAccepted(api, sheet);
  scene.menu.modifyAvatarPanel = sheet;
}

// A form that changes what the preference `key` holds.
InputField& BuildOneField(AccountScene& scene, Ui::Name name, Ui::Name title, Ui::Name caption,
                          const char* key, Ui::Action save) {
  Form form(scene.canvas, name, {620, 268}, title);
  InputField& field = form.AddField("InputField", caption);
  form.AddSubmit(kSubmit, "TextKeys.Account.Save", std::move(save), &field);
  WhenShown(form.sheet, [&field, key] { field.text = Prefs::GetString(key); });
  CloseWhenAccepted(scene.api, form.sheet);
  return field;
}

void BuildPasswordChange(AccountScene& scene) {
  DatabaseServerAPI& api = scene.api;
  Form form(scene.canvas, "ModifyPassword_Panel", {620, 352}, "TextKeys.Account.ChangePassword");
  // Both fields are secrets, so they are registered for erasing when the sheet is hidden. No
  // required field is passed below, so the save button is not tied to either being filled.
  api.currentPasswordModify = form.AddSecret("Current_Input", "TextKeys.Account.CurrentPassword");
  api.newPasswordModify = form.AddSecret("New_Input", "TextKeys.Account.NewPassword");
  form.AddSubmit(kSubmit, "TextKeys.Account.Save", [&api] { api.ModifyPassword(); });
  CloseWhenAccepted(api, form.sheet);
}

void BuildDeletion(AccountScene& scene) {
  DatabaseServerAPI& api = scene.api;
  Form form(scene.canvas, "DeleteAccount_Panel", {620, 356}, "TextKeys.Account.Delete");
  form.AddIntroduction("TextKeys.Account.DeleteWarning", 84);
  InputField& password = form.AddSecret("Password_Input", "TextKeys.Account.Password");
  // The password is the required field: the button stays disabled until something is typed.
  form.AddSubmit(
      kSubmit, "TextKeys.Account.DeleteForGood", [&api, &password] { api.DeleteAccount(password); },
      &password);
  CloseWhenAccepted(api, form.sheet);
}

}  // namespace

void BuildProfileEdits(AccountScene& scene) {
  DatabaseServerAPI& api = scene.api;
  BuildAvatarPicker(scene);
  api.loginModify = BuildOneField(scene, "ModifyAccountName_Panel", "TextKeys.Account.ChangeName",
                                  "TextKeys.Account.Name", "AccountName", [&api] { api.ModifyUsername(); });
  api.loginModify->characterLimit = AccountProtocol::kNameCharacters;
  api.emailModify = BuildOneField(scene, "ModifyEmail_Panel", "TextKeys.Account.ChangeEmail",
                                  "TextKeys.Account.Email", "AccountEmail", [&api] { api.ModifyEmail(); });
  BuildPasswordChange(scene);
  BuildDeletion(scene);
}
