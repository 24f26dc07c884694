#include "Platform/Core/Log.h"
#include "Platform/Text/PlainText.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_DatabaseRelated/AccountTrouble.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_DatabaseRelated/TestEmail.h"

MyPlayerClass DatabaseServerAPI::CreatePlayerProfil(std::string name, std::string email, std::string password,
                                                    std::string country, int avatar) {
  return {.name = std::move(name),
          .email = std::move(email),
          .password = std::move(password),
          .country = std::move(country),
          .avatar = avatar};
}

void DatabaseServerAPI::CreateAccount() {
  const std::string country = countryInput->Caption();
  if (emailInput->text.empty()) return Notice(failedForm, AccountTrouble::kIncompleteForm);
  if (!TestEmail::IsEmail(emailInput->text)) return Notice(failedForm, AccountTrouble::kBadEmail);
  if (loginInput->text.empty() || passwordInput->text.empty() || passwordCheckInput->text.empty() ||
      country.empty()) {
    return Notice(failedForm, AccountTrouble::kIncompleteForm);
  }
  if (passwordCheckInput->text != passwordInput->text) return failedPasswordCheck->SetActive(true);
  loadingToServer->SetActive(true);
  StartRoutine(CreateAccountCoroutine(PlainText::LowerCased(emailInput->text), loginInput->text,
                                      passwordInput->text, country));
}

Routine DatabaseServerAPI::CreateAccountCoroutine(std::string email, std::string pseudo, std::string password,
                                                  std::string country) {
  const CoroutineWithData creation(*this, &DatabaseServerAPI::PostAccountDatas, email, pseudo, password,
                                   country);
  co_await creation.coroutine;
  if (!Conclude(creation))
    co_return Log::Warning("Impossible d'effectuer CreateAccountCoroutine(); car: {}", creation->result);
  createAccountPanel->SetActive(false);
  succeedServer->SetActive(true);
  PlayerPrefsScript::pps->Set_LoginConnected("true");
}

Routine DatabaseServerAPI::PostAccountDatas(Outcome out, std::string emailvalue, std::string namevalue,
                                            std::string passwordvalue, std::string countryvalue) {
  co_await UploadNewProfil(out, emailvalue, namevalue, passwordvalue, GetSalt(), countryvalue);
  Log::Debug("New account created! Result: {}", out->result);
  if (out->Failed()) co_return;

  const CoroutineWithData game(*this, &DatabaseServerAPI::UploadVarneloGame, HeldToken());
  co_await game.coroutine;
  if (!game->Failed()) {
    Log::Debug("New game added to account!");
    const CoroutineWithData device(*this, &DatabaseServerAPI::UploadDevice, HeldToken());
    co_await device.coroutine;
    if (!device->Failed()) Log::Debug("New device added to account!");
  }
  GooglePlayFonctionnalitesScript::gpf->UpdateEnregistreAchievement();
}
