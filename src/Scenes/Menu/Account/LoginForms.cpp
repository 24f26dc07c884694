/*
 * Builds the login, password reset and account creation sheets and hands their fields to the
 * DatabaseServerAPI, whose methods the submit buttons call. The panels refer to each other only
 * through lookups made at the click, so login can be built first although it leads to the other
 * two. Login and creation replace one another, while the reset sheet opens on top of login.
 */
#include "Platform/Net/AccountProtocol.h"
#include "Platform/Scene/Device.h"
#include "Scenes/Menu/Account/AccountScene.h"
#include "Scripts/_DatabaseRelated/AccountTrouble.h"

namespace {

void Swap(SceneObject& closing, SceneObject& opening) {
  closing.SetActive(false);
  opening.SetActive(true);
}

// Without a server the form says so, and takes nothing.
void DisableWithoutServer(Form& form) {
  if (!AccountProtocol::BaseAddress().empty()) return;
  Ui::SetWords(*form.sheet.Find<Text>("Introduction_Text"), AccountTrouble::kNoServer);
  for (const Ref<Control>& control : form.sheet.GetAllInTree<Control>(true)) {
    control->interactable = control->Object().Name() == "Close_Button";
  }
}

void BuildLogin(AccountScene& scene) {
  DatabaseServerAPI& api = scene.api;
  Form form(scene.canvas, "LoginAccount_Panel", {660, 524}, "TextKeys.Account.LogIn");
  form.AddIntroduction("TextKeys.Account.WhyAnAccount", 84);
  api.loginName = form.AddField("Email_Input", "TextKeys.Account.Email");
  api.loginPsw = form.AddSecret("Password_Input", "TextKeys.Account.Password");
  form.AddSubmit(Place::Bottom(0, 128, 320, 60), "TextKeys.Account.LogIn", [&api] { api.LoginAccount(); });
  Ui::AddRule(form.sheet, "Rule", Place::BottomBand(102, 12, 48));
  // Both panels are read at the click; createAccountPanel is still to be assigned by BuildCreation
  // at this point.
  Ui::AddButton(form.sheet, "Create_Button", Place::BottomLeft(48, 36, 274, 54), "TextKeys.Account.Create",
                [&api] { Swap(*api.loginPanel, *api.createAccountPanel); });
  Ui::AddButton(form.sheet, "Forgotten_Button", Place::BottomRight(48, 36, 274, 54),
                "TextKeys.Account.Forgotten", Showing(scene.canvas, "ResetPassword_Panel"));
  DisableWithoutServer(form);
  api.loginPanel = scene.menu.loginOfflinePanel = form.sheet;
}

void BuildReset(AccountScene& scene) {
  DatabaseServerAPI& api = scene.api;
  Form form(scene.canvas, "ResetPassword_Panel", {620, 356}, "TextKeys.Account.Forgotten");
  form.AddIntroduction("TextKeys.Account.ResetHelp", 84);
  InputField& email = form.AddField("Email_Input", "TextKeys.Account.Email");
  form.AddSubmit(
      Place::Bottom(0, 36, 320, 60), "TextKeys.Account.Send",
      [&api, &email] { api.RecuperationPasswordMail(email); }, &email);
  // Carries over the address typed at login each time the sheet is shown, replacing what was left
  // in the field.
  WhenShown(form.sheet, [&api, &email] { email.text = api.loginName->text; });
  api.formAccepted.Add([&sheet = form.sheet] { sheet.SetActive(false); });
}

Dropdown& AddCountries(Form& form, const WorldClass& world) {
  std::vector<std::string> names;
  for (const CountryClass& country : world.country) names.push_back(country.Name);
  // Names are in the order of world.country, so the dropdown's value is also an index into that
  // list. AddCaption gives the dropdown a place in the column just as it does for a field.
  Dropdown& dropdown =
      Ui::AddDropdown(form.sheet, "Country_Dropdown", form.AddCaption("TextKeys.Account.Country"), names);
  const auto own = std::ranges::find(world.country, Service<Device>().country, &CountryClass::Code);
  // The device's country is preselected: if it is third in the list the value is 2, and if it is
  // not listed the value is -1.
  dropdown.value = own == world.country.end() ? -1 : int(own - world.country.begin());
  return dropdown;
}

void BuildCreation(AccountScene& scene) {
  DatabaseServerAPI& api = scene.api;
  Form form(scene.canvas, "CreateAccount_Panel", {920, 496}, "TextKeys.Account.Create");
  // Must come before the first field, since each one takes its width from here. The default would
  // be 920 - 96 = 824, a single column; 396 leaves 32 between two.
  form.columnWidth = 396;
  form.AddIntroduction("TextKeys.Account.CreateHelp", 56);
  api.loginInput = form.AddField("Name_Input", "TextKeys.Account.Name");
  api.loginInput->characterLimit = AccountProtocol::kNameCharacters;
  api.countryInput = AddCountries(form, api.worldCountries);
  api.emailInput = form.AddField("Email_Input", "TextKeys.Account.Email");
  form.BeginSecondColumn();
  api.passwordInput = form.AddSecret("Password_Input", "TextKeys.Account.Password");
  api.passwordCheckInput = form.AddSecret("PasswordCheck_Input", "TextKeys.Account.PasswordAgain");
  // Inset by 4 on either side of the second column, like the captions: 48 + 4 from the right and
  // 396 - 8 wide.
  Ui::AddCaption(form.sheet, "Advice_Text", Place::TopRight(52, 300, 388, 76),
                 "TextKeys.Account.PasswordAdvice", Align::Left);
  form.AddSubmit(Place::Bottom(170, 36, 320, 60), "TextKeys.Account.Create", [&api] { api.CreateAccount(); });
  Ui::AddButton(form.sheet, "Login_Button", Place::Bottom(-170, 36, 320, 60), "TextKeys.Account.HaveOne",
                [&api] { Swap(*api.createAccountPanel, *api.loginPanel); });
  api.createAccountPanel = form.sheet;
}

}  // namespace

void BuildLoginForms(AccountScene& scene) {
  BuildLogin(scene);
  BuildReset(scene);
  BuildCreation(scene);
}
