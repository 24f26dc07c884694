#include "Platform/Core/Log.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/PlainText.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_DatabaseRelated/AccountTrouble.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

namespace {

void StoreProfile(const MyPlayerClass& profile) {
  PlayerPrefsScript& prefs = *PlayerPrefsScript::pps;
  prefs.Set_AccountEmail(profile.email);
  prefs.Set_AccountName(DatabaseServerAPI::ConvertBase64ToString(profile.name));
  prefs.Set_AccountCountry(profile.country);
  prefs.Set_AccountAvatar(profile.avatar);
}

void ShowOnlineMenu() {
  GameManagerMenuScript& menu = *GameManagerMenuScript::gm;
  for (const auto& panel : {menu.mainMenuPanel, menu.loginPanel, menu.settingsWide, menu.gameModesPanel}) {
    panel->SetActive(false);
  }
  menu.connexionOnlinePanel->SetActive(true);
}

}  // namespace

void DatabaseServerAPI::OpenLoginMenu() {
  IsLoggedIn() ? CheckLoginAccount() : loginPanel->SetActive(true);
}

void DatabaseServerAPI::CheckLoginAccount() {
  loadingToServer->SetActive(true);
  StartRoutine(LoginAccountWithToken(HeldToken()));
}

void DatabaseServerAPI::LoginAccount() {
  if (loginName->text.empty() || loginPsw->text.empty())
    return Notice(failedForm, AccountTrouble::kIncompleteForm);
  loadingToServer->SetActive(true);
  StartRoutine(LoginAccount(PlainText::LowerCased(loginName->text), loginPsw->text));
}

Routine DatabaseServerAPI::LoginAccount(std::string profilemail, std::string profilpassword) {
  const CoroutineWithData salt(*this, &DatabaseServerAPI::GetSalt, Address(_GetLoginURL, {profilemail}));
  co_await salt.coroutine;
  if (salt->Failed()) {
    Log::Warning("Impossible d'effectuer LoginAccount(); car: {}", salt->result);
    co_return FailLogin(failedServer, salt->trouble);
  }

  const CoroutineWithData token(*this, &DatabaseServerAPI::LoginAskForToken, profilpassword, profilemail,
                                salt->result);
  co_await token.coroutine;
  if (token->Failed()) co_return FailLogin(wrongPasswordChek, token->trouble);

  const CoroutineWithData reply(*this, &DatabaseServerAPI::DownloadProfil,
                                Address(_GetProfilURL, {token->result}));
  co_await reply.coroutine;
  if (reply->Failed()) {
    Log::Debug("DownloadProfil() failed!");
    if (!IsLoggedIn()) ClearAccount();
    loginPanel->SetActive(true);
    co_return FailLogin(failedServer, reply->trouble);
  }

  const MyPlayerClass profile = MyPlayerClass::CreateFromJSON(reply->body).value();
  PlayerPrefsScript& prefs = *PlayerPrefsScript::pps;
  StoreProfile(profile);
  prefs.Set_ProfilKey(salt->result);
  prefs.Set_ProfilToken(token->result);
  prefs.Set_LoginConnected("true");
  prefs._isOnline != 0 ? ShowOnlineMenu() : ShowAccount(profile);
  GameManagerMenuScript::gm->ConnectToNetworkAndLobby();
  loginPanel->SetActive(false);
  loadingToServer->SetActive(false);
  signedIn.Emit();
}

void DatabaseServerAPI::FailLogin(const Ref<SceneObject>& notice, std::string_view trouble) {
  if (!IsLoggedIn()) PlayerPrefsScript::pps->Set_LoginConnected("false");
  loadingToServer->SetActive(false);
  Notice(notice, trouble);
}

Routine DatabaseServerAPI::LoginAskForToken(Outcome out, std::string mdp, std::string email,
                                            std::string salt) {
  co_await PostCredentials(out, _GetLoginURL, email, CreateHash(mdp, salt));
  Log::Debug("{}", out->Failed() ? "Credentials denied!" : "Credentials granted!");
}

Routine DatabaseServerAPI::LoginAccountWithToken(std::string token) {
  const CoroutineWithData reply(*this, &DatabaseServerAPI::DownloadProfil, Address(_GetProfilURL, {token}));
  co_await reply.coroutine;
  if (reply->Failed()) {
    // Only a token that the service rejects is given up; one that it could not look at is still good.
    if (reply->trouble == AccountTrouble::kSignedOut) DisconnectAccount();
    loginPanel->SetActive(false);
    Conclude(reply);
    co_yield RequestOutcome::kFail;
    co_return;
  }

  const MyPlayerClass profile = MyPlayerClass::CreateFromJSON(reply->body).value();
  StoreProfile(profile);
  PlayerPrefsScript::pps->Set_LoginConnected("true");
  co_await GetScore(HeldToken());
  ShowAccount(profile);
  GameManagerMenuScript::gm->ConnectToNetworkAndLobby();
  loadingToServer->SetActive(false);
  signedIn.Emit();
  co_yield RequestOutcome::kSuccess;
}

void DatabaseServerAPI::ShowAccount(const MyPlayerClass& profile) {
  accountPanel->SetActive(true);
  const SceneObject& infos = *accountPanel->Find("Infos_Panel");
  infos.Find<Text>("Top_Panel/AvatarIcon/LoginText/Panel/Text")->text = ConvertBase64ToString(profile.name);
  infos.Find<Image>("Top_Panel/AvatarIcon/Avatar_Image")->picture = AvatarPicture(profile.avatar);
  infos.Find<Text>("Center_Panel/ScoreText/Panel/Text")->text = std::to_string(Prefs::GetInt("ScoreOnline"));
  infos.Find<Text>("Center_Panel/ScoreOfflineText/Panel/Text")->text =
      std::to_string(Prefs::GetInt("ScoreOffline"));
  ShowEmail(profile.email);

  GooglePlayFonctionnalitesScript& services = *GooglePlayFonctionnalitesScript::gpf;
  if (services.isConnected()) {
    services.GetLeaderboardRank(services.worldLeaderboardId);
    services.GetAllRanks();
  } else {
    infos.Find<Text>("Top_Panel/ButtonsList_Panel/WorldRank_Image/WorldRank_Text")->text.clear();
  }
}

void DatabaseServerAPI::ShowEmail(const std::string& email) {
  accountPanel->Find<Text>("Infos_Panel/Center_Panel/MailText/Panel/Text")->text = email;
}

void DatabaseServerAPI::DisconnectAccount() {
  StartRoutine(LogoutAccount(HeldToken()));
}

Routine DatabaseServerAPI::LogoutAccount(std::string token) {
  loadingToServer->SetActive(true);
  const CoroutineWithData logout(*this, &DatabaseServerAPI::DisconnectProfil, Address(_LogOutURL, {token}));
  co_await logout.coroutine;
  loadingToServer->SetActive(false);
  // Whatever the service answers, the player wants this device to forget him.
  logout->status != 0 ? ClearAccount() : ShowTrouble(logout->trouble);
}

void DatabaseServerAPI::ClearAccount() {
  PlayerPrefsScript& prefs = *PlayerPrefsScript::pps;
  prefs.Set_LoginConnected("false");
  StoreProfile({});
  prefs.Set_ProfilKey("");
  prefs.Set_ProfilToken("");
  Service<RoomClient>().Disconnect();
  lastProfile_.reset();
  accountCleared.Emit();
}

void DatabaseServerAPI::DeleteAccount(Ref<InputField> passwordCheck) {
  if (!passwordCheck->text.empty())
    StartRoutine(CheckLoginWithHashBeforeDeleteAccount(HeldToken(), passwordCheck->text));
}

Routine DatabaseServerAPI::CheckLoginWithHashBeforeDeleteAccount(std::string token,
                                                                 std::string passwordCheck) {
  loadingToServer->SetActive(true);
  const CoroutineWithData salt(*this, &DatabaseServerAPI::GetSalt,
                               Address(_GetLoginURL, {Prefs::GetString("AccountEmail")}));
  co_await salt.coroutine;
  if (salt->Failed()) {
    Conclude(salt);
    co_return Log::Debug("La suppression du compte n'a pas pu se faire à cause de GetSalt().");
  }

  const CoroutineWithData deletion(*this, &DatabaseServerAPI::DeleteProfil,
                                   Address(_DeleteProfilURL, {token}), passwordCheck, salt->result);
  co_await deletion.coroutine;
  if (!Conclude(deletion))
    co_return Log::Debug("La suppression du compte n'a pas pu se faire à cause de DeleteProfil().");
  ClearAccount();
  formAccepted.Emit();
  loginPanel->SetActive(true);
  accountPanel->SetActive(false);
  Notice(changeSavedPanel, "TextKeys.Account.Deleted");
  Log::Debug("La suppression du compte est validée !!!");
}
