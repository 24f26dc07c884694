#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Render/Picture.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Signal.h"
#include "Scripts/_DatabaseRelated/AccountRecords.h"
#include "Scripts/_DatabaseRelated/CoroutineWithData.h"

class Dropdown;
class InputField;
struct HttpRequest;

// The client of the account service. A request that does not complete, is refused or is answered with
// something unexpected changes nothing that is stored, and the player is told. Only the menu's instance has
// panels.
class DatabaseServerAPI : public Component {
 public:
  static inline thread_local Ref<DatabaseServerAPI> api;

  void Awake() override;
  void Start() override;

  // Credentials.
  static std::string CreateHash(std::string_view message, std::string_view secretkey);
  static std::string GetStringFromHash(std::string_view hash);
  bool CompareHash(std::string_view token, std::string_view tokenInterne) const;
  static std::string GetSalt();
  static void GenerateSalt();
  static std::string ConvertStringToBase64(std::string_view message);
  // A text that does not decode to one line of UTF-8 is returned unchanged.
  static std::string ConvertBase64ToString(std::string_view message);
  static bool IsBase64(std::string_view base64String);
  static std::string HeldToken();
  static bool IsLoggedIn() { return !HeldToken().empty(); }

  // Requests. `resource` followed by the segments, each encoded; empty, which no request can be sent to, when
  // one of them would change the path.
  static std::string Address(std::string resource, std::initializer_list<std::string_view> segments);
  Routine DownloadData(Outcome out, std::string url);
  Routine DownloadSalt(Outcome out, std::string url);
  Routine DownloadProfil(Outcome out, std::string url);
  Routine DownloadGame(Outcome out, std::string url);
  Routine DisconnectProfil(Outcome out, std::string url);
  Routine DeleteProfil(Outcome out, std::string url, std::string passwordcheck, std::string salt);
  Routine UploadData(Outcome out, std::string url, std::string dataName, std::string dataValue);
  Routine UploadEmailHashForLogin(Outcome out, std::string url, std::string email, std::string hash);
  Routine UploadNewProfil(Outcome out, std::string email, std::string name, std::string password,
                          std::string salt, std::string countryvalue);
  Routine UploadVarneloGame(Outcome out, std::string token);
  Routine UploadDevice(Outcome out, std::string token);
  Routine UploadLeaderboard(Outcome out, std::string token, std::string country, int nb, std::string game);
  Routine ModifyData(Outcome out, std::string url, std::string myJsonData);
  Routine DeleteData(Outcome out, std::string url);
  // The same with a line in the log.
  Routine GetData(Outcome out, std::string dataURL);
  Routine GetSalt(Outcome out, std::string dataURL);
  Routine PostData(Outcome out, std::string dataURL, std::string nameData, std::string valueData);
  Routine PutData(Outcome out, std::string url, std::string myJsonData);
  Routine PostCredentials(Outcome out, std::string dataURL, std::string nameData, std::string valueData);

  // Logging in and out.
  void OpenLoginMenu();
  void CheckLoginAccount();
  void LoginAccount();
  void DisconnectAccount();
  void DeleteAccount(Ref<InputField> passwordCheck);
  Routine LoginAccount(std::string profilemail, std::string profilpassword);
  Routine LoginAskForToken(Outcome out, std::string mdp, std::string email, std::string salt);
  Routine LoginAccountWithToken(std::string token);
  Routine LogoutAccount(std::string token);
  Routine CheckLoginWithHashBeforeDeleteAccount(std::string token, std::string passwordCheck);

  // Creation.
  static MyPlayerClass CreatePlayerProfil(std::string name, std::string email, std::string password,
                                          std::string country, int avatar);
  void CreateAccount();
  Routine CreateAccountCoroutine(std::string email, std::string pseudo, std::string password,
                                 std::string country);
  Routine PostAccountDatas(Outcome out, std::string emailvalue, std::string namevalue,
                           std::string passwordvalue, std::string countryvalue);

  // Edits.
  void GetMyProfil();
  void ModifyAccount();
  void ModifyAvatar();
  // Takes back a choice of the picker that the service never received.
  void RestoreAvatar();
  void ModifyUsername();
  void ModifyEmail();
  void ModifyPassword();
  void RecuperationPasswordMail(Ref<InputField> mail);
  Routine ModifyProfilDatas(std::string profilname, int profilavatar, std::string profilemail,
                            std::string profilcountry, std::string profilpassword);
  Routine ModifyProfilAvatar(int profilavatar);
  Routine ModifyProfilName(std::string profilname);
  Routine ModifyProfilEmail(std::string profilemail);
  Routine CheckAndModifyPassword(std::string currentpassword, std::string newpassword);
  Routine ModifyProfilPassword(std::string profilhash, std::string salt, std::string freshToken);
  Routine GetBackPassword(std::string mail);

  // Friends and other players.
  void AddFriend(const std::string& newfriend);
  void DeleteFriend(const std::string& deletefriend);
  void GetFriendlist();
  void CheckOnlinePlayers();
  std::string ConnectedPlayersAddress(int minutes) const;
  Routine AddFriendToFriendlist(std::string myFriendJson);
  Routine DeleteFriendFromFriendlist(std::string friendName);
  Routine GetFriends(std::string url);
  Routine GetPlayersConnected(int minutes);
  static constexpr int kConnectedMinutes = 30;

  // Scores. The first adds a match's points to the player's total on the world leaderboard.
  void GetAndSendScoreToDB(int scorePartie);
  void PostLeaderboardFromUrl();
  void AskLeaderboard() {}
  static std::string GenerateScoreJSON(int scoreProfil);
  // Adds `gain` to the account's own score and reports the sum to the world leaderboard. No match does this.
  void SendScore(int gain);
  Routine GetScoreWithToken(std::string token, int scorePartie);
  Routine GetScore(std::string token);
  Routine GetGame(Outcome out);
  Routine PostTop100Leaderboard(std::string token, std::string country, int nb, int start, std::string game);

  // The invitation.
  static bool CanSendMail();
  void SendEmailToFriends();

  // Diagnostics.
  void GetProfilWithToken();
  void GetProfilWithEmail();
  void GetGameProfil();
  static std::string TestJsonGame() { return GenerateScoreJSON(12345); }

  // Showing things. A number out of range gives the first picture.
  Picture AvatarPicture(int avatar) const;
  void ShowTrouble(std::string_view trouble);

  std::string apiKey;
  std::string _DatabaseURL;
  std::string _PostProfilURL = "api/profil/";
  std::string _GetProfilURL = "api/profil/";
  std::string _PutProfilURL = "api/profil/";
  std::string _DeleteProfilURL = "api/profil/delete/";
  std::string _PostLoginURL = "api/login/";
  std::string _GetLoginURL = "api/login/";
  std::string _LogOutURL = "api/logout/";
  std::string _GetGameURL = "api/game/";
  std::string _PutGameURL = "api/game/";
  std::string _PostGameURL = "api/game/";
  std::string _GetDeviceURL = "api/device/";
  std::string _PostDeviceURL = "api/device/";
  std::string _GetFriendsURL = "api/friends/";
  std::string _PutFriendsURL = "api/friends/";
  std::string _DeleteFriendsURL = "api/friends/";
  std::string _GetPlayersConnected = "api/users/";
  std::string _PostLeaderboardURL = "api/lb/";
  WorldClass worldCountries;
  std::vector<Picture> avatars;

  // Notices hold their words in "Card/Text".
  Ref<SceneObject> loginPanel, createAccountPanel, accountPanel, tellYourFriendsPanel, leaderboardPanel;
  Ref<SceneObject> loadingToServer, failedServer, succeedServer, failedForm, failedPasswordCheck;
  Ref<SceneObject> wrongPasswordChek, emailSentPanel, playerNotFoundPanel, changeSavedPanel;
  Ref<InputField> loginInput, passwordInput, passwordCheckInput, emailInput;
  Ref<InputField> emailModify, loginModify, currentPasswordModify, newPasswordModify;
  Ref<InputField> loginName, loginPsw;
  Ref<Dropdown> countryInput;

  // The service took an edit, a reset or a deletion: its form can close.
  Signal<> formAccepted;
  Signal<> accountCleared;
  // A login or a token login has succeeded, and its panels are shown.
  Signal<> signedIn;

  int scoreCache = 0;

 private:
  enum class Expect { AnyText, JsonOrNothing };

  static Routine Exchange(Outcome out, HttpRequest request, const char* what, Expect expect);
  static void Notice(const Ref<SceneObject>& panel, std::string_view words);
  // Ends the wait, and tells the player when the request failed. True when it did not.
  bool Conclude(const CoroutineWithData& request);

  void FailLogin(const Ref<SceneObject>& notice, std::string_view trouble);
  void ClearAccount();
  void ShowAccount(const MyPlayerClass& profile);
  void ShowEmail(const std::string& email);
  Routine PutProfile(Outcome out, std::string json);
  Routine ProbeAddress(std::string url, const char* failure);
  Routine SendInvitations();

  std::optional<MyPlayerClass> lastProfile_;
  RoutineHandle invitations_;
};
