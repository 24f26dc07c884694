#include <nlohmann/json.hpp>

#include "Platform/Net/RoomClient.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/PlainText.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_DatabaseRelated/AccountTrouble.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_DatabaseRelated/TestEmail.h"

namespace {

std::string OneMember(const char* name, const nlohmann::json& value) {
  return nlohmann::json{{name, value}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void DatabaseServerAPI::GetMyProfil() {
  const CoroutineWithData unawaited(*this, &DatabaseServerAPI::DownloadProfil,
                                    Address(_GetProfilURL, {HeldToken()}));
}

Routine DatabaseServerAPI::PutProfile(Outcome out, std::string json) {
  loadingToServer->SetActive(true);
  co_await PutData(out, Address(_PutProfilURL, {HeldToken()}), json);
  if (!out->Failed()) formAccepted.Emit();
}

void DatabaseServerAPI::ModifyAccount() {
  if (loginModify->text.empty()) return Notice(failedForm, AccountTrouble::kIncompleteForm);
  StartRoutine(ModifyProfilDatas(loginModify->text, 0, "", "", ""));
}

Routine DatabaseServerAPI::ModifyProfilDatas(std::string profilname, int profilavatar,
                                             std::string profilemail, std::string profilcountry,
                                             std::string profilpassword) {
  if (!lastProfile_) co_return;
  MyPlayerClass profile = *lastProfile_;
  if (!profilname.empty()) profile.name = ConvertStringToBase64(profilname);
  if (profilavatar != 0) profile.avatar = profilavatar;
  if (!profilemail.empty()) profile.email = profilemail;
  if (!profilcountry.empty()) profile.country = profilcountry;
  if (!profilpassword.empty()) profile.password = profilpassword;
  const CoroutineWithData edit(*this, &DatabaseServerAPI::PutProfile, profile.ToJSON());
  co_await edit.coroutine;
  Conclude(edit);
}

void DatabaseServerAPI::ModifyAvatar() {
  GetMyProfil();
  if (const int avatar = Prefs::GetInt("AccountAvatar"); avatar != 0)
    StartRoutine(ModifyProfilAvatar(avatar));
}

Routine DatabaseServerAPI::ModifyProfilAvatar(int profilavatar) {
  const CoroutineWithData edit(*this, &DatabaseServerAPI::PutProfile, OneMember("avatar", profilavatar));
  co_await edit.coroutine;
  Conclude(edit) ? OpenLoginMenu() : RestoreAvatar();
}

void DatabaseServerAPI::RestoreAvatar() {
  if (lastProfile_) PlayerPrefsScript::pps->Set_AccountAvatar(lastProfile_->avatar);
}

void DatabaseServerAPI::ModifyUsername() {
  GetMyProfil();
  if (!loginModify->text.empty()) StartRoutine(ModifyProfilName(loginModify->text));
}

Routine DatabaseServerAPI::ModifyProfilName(std::string profilname) {
  const CoroutineWithData edit(*this, &DatabaseServerAPI::PutProfile,
                               OneMember("name", ConvertStringToBase64(profilname)));
  co_await edit.coroutine;
  if (!Conclude(edit)) co_return;
  PlayerPrefsScript::pps->Set_AccountName(profilname);
  Service<RoomClient>().SetPlayerName(profilname);
  OpenLoginMenu();
}

void DatabaseServerAPI::ModifyEmail() {
  GetMyProfil();
  if (emailModify->text.empty()) return;
  if (!TestEmail::IsEmail(emailModify->text)) return Notice(failedForm, AccountTrouble::kBadEmail);
  StartRoutine(ModifyProfilEmail(PlainText::LowerCased(emailModify->text)));
}

Routine DatabaseServerAPI::ModifyProfilEmail(std::string profilemail) {
  const CoroutineWithData edit(*this, &DatabaseServerAPI::PutProfile, OneMember("email", profilemail));
  co_await edit.coroutine;
  if (!Conclude(edit)) co_return;
  // The password change and the deletion look the account up by this address.
  PlayerPrefsScript::pps->Set_AccountEmail(profilemail);
  if (lastProfile_) lastProfile_->email = profilemail;  // or a whole-profile edit would send the old one back
  ShowEmail(profilemail);
}

void DatabaseServerAPI::ModifyPassword() {
  if (currentPasswordModify->text.empty() || newPasswordModify->text.empty()) {
    return Notice(failedForm, AccountTrouble::kIncompleteForm);
  }
  StartRoutine(CheckAndModifyPassword(currentPasswordModify->text, newPasswordModify->text));
}

Routine DatabaseServerAPI::CheckAndModifyPassword(std::string currentpassword, std::string newpassword) {
  GetMyProfil();
  loadingToServer->SetActive(true);
  // A new account has no salt stored yet.
  const std::string email = Prefs::GetString("AccountEmail");
  const CoroutineWithData salt(*this, &DatabaseServerAPI::GetSalt, Address(_GetLoginURL, {email}));
  co_await salt.coroutine;
  if (salt->Failed()) {
    Conclude(salt);
    co_return;
  }

  const CoroutineWithData token(*this, &DatabaseServerAPI::LoginAskForToken, currentpassword, email,
                                salt->result);
  co_await token.coroutine;
  if (token->Failed()) {
    loadingToServer->SetActive(false);
    const bool mistyped = token->trouble == AccountTrouble::kWrongLogin;
    co_return Notice(failedForm, mistyped ? AccountTrouble::kWrongPassword : token->trouble);
  }
  co_await ModifyProfilPassword(CreateHash(newpassword, salt->result), salt->result, token->result);
}

Routine DatabaseServerAPI::ModifyProfilPassword(std::string profilhash, std::string salt,
                                                std::string freshToken) {
  const CoroutineWithData edit(*this, &DatabaseServerAPI::PutData,
                               Address(_DatabaseURL + "api/password/", {freshToken}),
                               OneMember("hash", profilhash));
  co_await edit.coroutine;
  if (!Conclude(edit)) co_return;
  // Not before: until the service has accepted it, the fresh token could be any text.
  PlayerPrefsScript::pps->Set_ProfilToken(freshToken);
  PlayerPrefsScript::pps->Set_ProfilKey(salt);
  formAccepted.Emit();
  Notice(changeSavedPanel, "TextKeys.Account.PasswordChanged");
}

void DatabaseServerAPI::RecuperationPasswordMail(Ref<InputField> mail) {
  loadingToServer->SetActive(true);
  StartRoutine(GetBackPassword(mail->text));
}

Routine DatabaseServerAPI::GetBackPassword(std::string mail) {
  const CoroutineWithData reset(*this, &DatabaseServerAPI::PostData, _DatabaseURL + "api/password/reset/",
                                "email", mail);
  co_await reset.coroutine;
  if (!Conclude(reset)) co_return;
  formAccepted.Emit();
  emailSentPanel->SetActive(true);
}
