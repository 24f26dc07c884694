#include "Check/Accounts/AccountPath.h"

#include "Platform/Ui/Text.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

void AccountPath::Launch() {
  game_.GetWorld().LoadScene("splash");
  hand.Await("the menu", [&] { return game_.GetWorld().SceneName() == "menu"; });
  game_.Step();
}

void AccountPath::Fill(const std::string& form, Entries entries) {
  for (const auto& [field, text] : entries) hand.Fill(form + "/" + field, text);
}

void AccountPath::Submit(const std::string& form, Entries entries) {
  Fill(form, entries);
  hand.Click(form + "/Confirm_Button");
  Settle();
}

void AccountPath::Settle() {
  hand.Await("the server", [] {
    return !DatabaseServerAPI::api->loadingToServer->IsActive() &&
           !GameManagerMenuScript::gm->loadingNetworkPanel->IsActive();
  });
}

void AccountPath::FillCreation(const std::string& name, const std::string& email,
                               const std::string& password) {
  hand.Click("LoginAccount_Panel/Create_Button");
  Fill("CreateAccount_Panel", {{"Name_Input", name},
                               {"Email_Input", email},
                               {"Password_Input", password},
                               {"PasswordCheck_Input", password}});
  hand.Click("Country_Dropdown");
  hand.Click("Options/Content/Item12");
}

void AccountPath::LogIn(const std::string& email, const std::string& password) {
  Submit("LoginAccount_Panel", {{"Email_Input", email}, {"Password_Input", password}});
}

void AccountPath::SignUp(const std::string& name, const std::string& email, const std::string& password) {
  hand.Click("Account_Button");
  FillCreation(name, email, password);
  Submit("CreateAccount_Panel");
  Dismiss("SucceedServer_Panel");
  Settle();
}

std::string AccountPath::Dismiss(const std::string& notice) {
  hand.Await(notice, [&] { return static_cast<bool>(TryFindObject(notice)); });
  const std::string words = FindObject(notice)->Find<Text>("Card/Text")->text;
  hand.Click(notice + "/Card/Close_Button");
  return words;
}
