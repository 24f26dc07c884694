/*
 * Tests the game's account client from its screens down to the text of its HTTP requests, against
 * a scripted service that records requests and gives set replies. Most tests log in through the
 * screens, act, and compare what Sent returns; Sent empties the record, so each check sees the
 * requests since the last one. Replies set later with On win over earlier ones that match the same
 * request, which lets a test replace a reply midway. The other tests cover the credential helpers,
 * the game without settings, and the diagnostic probes.
 */
#include "Accounts/AccountTest.h"
#include "Check/ScriptedHttp.h"
#include "Platform/Core/Crypto.h"
#include "Platform/Net/GameServices.h"
#include "Scripts/AchievementIds.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_DatabaseRelated/TestEmail.h"

using namespace testing;

namespace {

// What the service says of the logged-in player. The null salt must read as an empty text, which
// the full update in RequestsAreSpelledAsStoredAccountsExpect sends back as "".
constexpr char kProfile[] =
    R"({"_id":"7","name":"QW5u","email":"ann@example.org","country":"FR","avatar":3,"salt":null})";

// Gives the first line that a shell command prints, with its newline, up to 255 characters. That
// is ample for a SHA-256 in base64: 44 characters and the newline.
std::string Output(const std::string& command) {
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  char line[256] = "";
  return fgets(line, sizeof line, pipe.get()) ? line : "";
}

TEST(Credentials, TheHashAgreesWithOpensslAndCountsOtherCharactersAsQuestionMarks) {
  const std::string salt = DatabaseServerAPI::GetSalt();
  // A salt is 64 random bytes in base64, none of them zero.
  EXPECT_THAT(Crypto::FromBase64(salt), Optional(AllOf(SizeIs(64), Not(Contains('\0')))));
  EXPECT_NE(salt, DatabaseServerAPI::GetSalt());
  // The key of the HMAC is the salt's base64 text as it stands, not the bytes it encodes. Each
  // character outside ASCII counts as one question mark, however many bytes it takes in UTF-8: the
  // accented letter has two and the emoji four. The newline is the one that openssl base64 prints
  // at the end.
  EXPECT_EQ(
      DatabaseServerAPI::CreateHash("café 🙂!", salt) + "\n",
      Output("printf %s 'caf? ?!' | openssl dgst -sha256 -hmac '" + salt + "' -binary | openssl base64"));
}

// Records that no request of the game reads, with the nested lists that the others lack.
TEST(Records, EvenTheUnreadOnesTakeTheirNestedListsAndRefuseAWrongShape) {
  const auto board = MyLeaderboardClass::CreateFromJSON(
      R"({"name": "world", "ranking": [{"rank": 2, "name": "Ann", "score": 1e12}, {"rank": 3, "country": null}]})");
  ASSERT_TRUE(board);
  ASSERT_EQ(board->ranking.size(), 2u);
  // 1e12 does not fit an int, so it is cut to the largest one and the record is kept.
  EXPECT_EQ(board->ranking[0].score, INT_MAX);
  EXPECT_EQ(board->ranking[1].rank, 3);
  EXPECT_EQ(MyLeaderboardClass::CreateFromJSON(board->ToJSON())->ranking[0].name, "Ann");
  // An object where a list belongs refuses the whole record, unlike the null country above, which
  // is let through.
  EXPECT_FALSE(MyLeaderboardClass::CreateFromJSON(R"({"ranking": {"rank": 1}})"));

  const auto devices = PlayerDevices::CreateFromJSON(R"({"devices": [{"deviceid": 12, "os": "Linux"}]})");
  ASSERT_TRUE(devices);
  // The id came as the number 12 and is read as text, so the two join into one string.
  EXPECT_EQ(devices->devices.at(0).deviceid + devices->devices.at(0).os, "12Linux");
}

TEST(Credentials, ANameThatDoesNotDecodeIsShownUnchanged) {
  EXPECT_EQ(DatabaseServerAPI::ConvertBase64ToString("Wm/DqQ=="), "Zoé");
  // Names that come back as they went in: empty, of a wrong length, with a space or newline, or
  // with misplaced padding. The last two have the length and letters of base64, so form alone does
  // not make a name count as encoded.
  for (const char* name : {"", "abc", "a bc", "YWJj\n", "A===", "====", "Anna", "YQpi"}) {
    EXPECT_EQ(DatabaseServerAPI::ConvertBase64ToString(name), name);
  }
}

TEST(Credentials, EmailSyntax) {
  // These mark the edges of the rule together with the bad ones below: two letters before the dot
  // pass and one fails, an ending of four letters passes and one of five fails, 255 passes as the
  // last number and 256 fails.
  for (const char* good : {"a@bc.de", "Ann.Lee@Mail.Example.info", "é_1@example.org", "ann@192.168.0.255"}) {
    EXPECT_TRUE(TestEmail::IsEmail(good)) << good;
  }
  for (const char* bad : {"", "1@example.org", "ann@e.org", "ann@example.world", "a+b@example.org",
                          "ann@1.2.3.256", "ann@example.org\n"}) {
    EXPECT_FALSE(TestEmail::IsEmail(bad)) << bad;
  }
}

TEST(Credentials, NoTextCanChangeThePathOfARequest) {
  // Slash, question mark, hash and percent sign are escaped inside a segment. Escaping the percent
  // sign matters too: "%2e" becomes "%252e", so it cannot be read back as a dot.
  EXPECT_EQ(DatabaseServerAPI::Address("x/", {"a/b?c#d+e@f.g", "%2e"}), "x/a%2Fb%3Fc%23d+e@f.g/%252e");
  // Escaping cannot help these, because URL handling drops or resolves dot segments. The whole
  // address comes back empty instead.
  for (const char* segment : {"", ".", ".."}) EXPECT_EQ(DatabaseServerAPI::Address("x/", {segment, "y"}), "");
}

class AccountClientTest : public AccountTest {
 protected:
  // The settings and replies must be in place before Launch. The catch-all reply comes first so
  // that the later, narrower ones win over it. The token holds a slash on purpose: each path that
  // carries it must show it as fresh%2Ftoken.
  AccountClientTest() {
    Service<Settings>().Set("accounts.address", "https://host/");
    Service<Settings>().Set("accounts.apiKey", "KEY");
    http.On("", {200, "[]"});
    http.On("GET https://host/api/login/", {200, "\"c2FsdA==\"\n"});
    http.On("POST https://host/api/login/", {200, "\"fresh/token\""});
    http.On("GET https://host/api/profil/", {200, kProfile});
    path.Launch();
  }

  // Logs in through the screens, closes the panels this leaves open, and forgets the requests made
  // so far, so that a test's first Sent starts from nothing.
  void LogIn() {
    hand.Click("Account_Button");
    path.LogIn("Ann@example.org", "a password");
    hand.TryClick(TryFindObject("Account_Panel/Close_Button"));
    path.Dismiss("NoServer_Panel");
    http.requests.clear();
  }

  std::vector<std::string> Sent() {
    Run(1);
    std::vector<std::string> lines;
    for (const HttpRequest& request : std::exchange(http.requests, {})) {
      lines.push_back(request.method + " " + request.url.substr(13) +
                      (request.body.empty() ? "" : " " + request.body));
    }
    return lines;
  }

  // Initialised before the constructor's body runs, so the scripted service is installed before
  // the game launches.
  ScriptedHttp& http = ScriptedHttp::Install();
};

TEST_F(AccountClientTest, RequestsAreSpelledAsStoredAccountsExpect) {
  LogIn();
  const std::string profile = "GET api/profil/fresh%2Ftoken";
  Api().AddFriend("abc");
  // The friend's name travels in base64, and the list is read again after the change.
  EXPECT_THAT(Sent(), ElementsAre(R"(PUT api/friends/fresh%2Ftoken {"friend":"YWJj","game":"Varnelo"})",
                                  "GET api/friends/fresh%2Ftoken/Varnelo"));
  Api().DeleteFriend("???");
  EXPECT_THAT(Sent(), Contains("DELETE api/friends/fresh%2Ftoken/Varnelo/Pz8%2F"));
  Api().PostLeaderboardFromUrl();
  Api().CheckOnlinePlayers();
  EXPECT_THAT(Sent(), ElementsAre("POST api/lb/fresh%2Ftoken country=&nb=10&game=Varnelo",
                                  "GET api/users/fresh%2Ftoken/Varnelo/30"));
  // The other replies since the login have not displaced the profile.
  Api().loginModify->text = "abc";
  Api().ModifyAccount();
  // The update sends the whole record: the typed name in base64 and the rest as kProfile gave it.
  EXPECT_THAT(
      Sent(),
      ElementsAre(
          R"(PUT api/profil/fresh%2Ftoken {"_id":"7","name":"YWJj","email":"ann@example.org","password":"",)"
          R"("country":"FR","avatar":3,"salt":"","hash":"","loginDate":""})"));
  PlayerPrefsScript::pps->Set_AccountAvatar(0);
  Api().ModifyAvatar();
  // With avatar 0 chosen nothing is written; the profile is just read again.
  EXPECT_THAT(Sent(), ElementsAre(profile));

  Api().emailModify->text = "new@example.org";
  Api().ModifyEmail();
  // Lets the change finish and empties the record. The next full update must then carry the new
  // address and not the one from kProfile.
  Sent();
  Api().ModifyAccount();
  EXPECT_THAT(Sent(), ElementsAre(HasSubstr(R"("email":"new@example.org")")));
}

TEST_F(AccountClientTest, AScoreIsAddedToTheRecordAndReportedOnlyOnceTheServiceHasTakenIt) {
  LogIn();
  const std::string read = "GET api/game/fresh%2Ftoken";
  const std::string write = R"(PUT api/game/fresh%2Ftoken {"name":"Varnelo","score":42})";
  Api().SendScore(2);
  // The catch-all reply is an empty list, so there is no record to add to and the client stops
  // after reading.
  EXPECT_THAT(Sent(), ElementsAre(read));

  http.On("GET https://host/api/game/", {200, R"([{"name":"Varnelo","score":40}])"});
  http.On("world/top/", {200, R"({"own":0,"rows":[]})"});
  Api().SendScore(2);
  // 40 on record plus 2 makes 42, and the world board is told the total, not the 2.
  EXPECT_THAT(Sent(), AllOf(Contains(write), Contains(ContainsRegex("POST world/score/ .*&score=42&"))));

  http.On("PUT https://host/api/game/", {500});
  Api().SendScore(2);
  // The service refused the write, so no report to the world board follows.
  EXPECT_THAT(Sent(), ElementsAre(read, write));
}

TEST_F(AccountClientTest, CreationChecksItsFormAndOutlastsAFailedGameRecord) {
  hand.Click("Account_Button");
  hand.Click("LoginAccount_Panel/Create_Button");
  hand.Click("CreateAccount_Panel/Login_Button");
  EXPECT_TRUE(Api().loginPanel->IsActive());
  EXPECT_FALSE(Api().createAccountPanel->IsActive());
  path.FillCreation("abc", "ann@example", "one");
  path.Submit("CreateAccount_Panel");
  EXPECT_EQ(path.Dismiss("FailedForm_Panel"), Words("BadEmail"));
  hand.Fill("CreateAccount_Panel/Email_Input", "ann@example");
  hand.Press(Key::Enter);
  EXPECT_EQ(path.Dismiss("FailedForm_Panel"), Words("BadEmail")) << "Enter in a field submits the form";
  path.Submit("CreateAccount_Panel", {{"Email_Input", "Ann@example.org"}, {"PasswordCheck_Input", "two"}});
  path.Dismiss("FailedPasswordCheck_Panel");
  // The forms refused so far sent nothing to the account service; whatever went out was for the
  // world board.
  EXPECT_THAT(Sent(), Each(StartsWith("POST world/")));

  path.Fill("CreateAccount_Panel", {{"PasswordCheck_Input", "one"}});
  // Four replies that must not log anyone in: an error status although it has a token, a text that
  // is not JSON, a missing token, and a token that cannot stand as a path segment.
  for (const HttpReply& reply :
       {HttpReply{409, R"({"token":"t"})"}, {200, "Error"}, {200, "{}"}, {200, R"({"token":".."})"}}) {
    http.On("POST https://host/api/profil/", reply);
    path.Submit("CreateAccount_Panel");
    path.Dismiss("FailedServer_Panel");
    EXPECT_THAT(Sent(), SizeIs(1));
    EXPECT_FALSE(Api().IsLoggedIn());
  }

  http.On("POST https://host/api/profil/", {200, R"({"token":"t"})"});
  // The account now exists but its game record fails. The player is still told of success and gets
  // the achievement.
  http.On("POST https://host/api/game/", {500});
  path.Submit("CreateAccount_Panel");
  // The address was typed with a capital and is sent in lower case.
  EXPECT_THAT(
      Sent(),
      ElementsAre(
          MatchesRegex("POST api/profil/ "
                       "apikey=KEY&name=YWJj&email=ann%40example.org&country=AW&avatar=0&salt=.+&hash=.+"),
          MatchesRegex("POST api/game/t name=Varnelo&login=.+&score=0")));
  EXPECT_TRUE(Api().succeedServer->IsActive());
  EXPECT_THAT(Service<GameServices>().Achievements(),
              Contains(AllOf(Field(&Achievement::id, AchievementIds::Of("enregistre")),
                             Field(&Achievement::percent, 100))));
}

TEST_F(AccountClientTest, EveryFailedRequestIsShownEndsTheWaitAndChangesNothing) {
  LogIn();
  // State that no failure below may touch, along with the stored values.
  Menu().friendListNames = {"Bo"};
  const std::vector<std::string> stored = Stored();
  // The comma expression returns the field after setting it, so a filled field can be passed
  // straight on as an argument.
  const auto type = [](const ::Ref<InputField>& field, const char* text) {
    return field->text = text, field;
  };
  const std::pair<const char*, std::function<void()>> kActions[] = {
      {"token login", [&] { Api().OpenLoginMenu(); }},
      {"name", [&] { type(Api().loginModify, "Bo"), Api().ModifyUsername(); }},
      {"e-mail", [&] { type(Api().emailModify, "bo@example.org"), Api().ModifyEmail(); }},
      {"avatar", [&] { PlayerPrefsScript::pps->Set_AccountAvatar(9), Api().ModifyAvatar(); }},
      {"password",
       [&] {
         type(Api().currentPasswordModify, "a"), type(Api().newPasswordModify, "b"), Api().ModifyPassword();
       }},
      {"deletion", [&] { Api().DeleteAccount(type(Api().loginPsw, "a")); }},
      {"reset", [&] { Api().RecuperationPasswordMail(type(Api().loginName, "ann@example.org")); }},
      {"friends", [&] { Api().GetFriendlist(); }},
      {"new friend", [&] { Api().AddFriend("Cy"); }},
      {"old friend", [&] { Api().DeleteFriend("Bo"); }},
      {"ranking", [&] { Api().PostLeaderboardFromUrl(); }},
  };
  // Every way to fail: no answer at all, two error statuses, a redirect, and a success whose body
  // is not JSON.
  for (const HttpReply& reply :
       {HttpReply::Failure("Timeout"), {404, "{}"}, {520, "{}"}, {302, ""}, {200, "<html>Oops"}}) {
    // The empty pattern matches every request, so this also replaces the replies that the
    // constructor set.
    http.On("", reply);
    for (const auto& [name, act] : kActions) {
      SCOPED_TRACE(fmt::format("{} answered with {}", name, reply.status));
      act();
      Run(1);
      EXPECT_FALSE(Api().loadingToServer->IsActive());
      path.Dismiss("FailedServer_Panel");
      EXPECT_EQ(Stored(), stored);
      EXPECT_THAT(Menu().friendListNames, ElementsAre("Bo"));
    }
  }
  // Neither the token, nor the salt, nor the body of a reply may get into the log.
  EXPECT_FALSE(Logged("fresh") || Logged("c2FsdA") || Logged("Oops"));
}

TEST_F(AccountClientTest, ARejectedTokenIsLoggedOutByAnyCompletedLogoutAndByNoOther) {
  LogIn();
  http.On("api/profil/", {401});
  // No answer came, so the logout has not completed and the player stays logged in despite the
  // rejected token.
  http.On("api/logout/", HttpReply::Failure("Timeout"));
  hand.Click("Account_Button");
  Run(1);
  path.Dismiss("FailedServer_Panel");
  EXPECT_TRUE(Api().IsLoggedIn());

  // Even an error status is an answer and completes the logout, which clears what was stored about
  // the account.
  http.On("api/logout/", {500});
  hand.Click("Account_Button");
  Run(1);
  EXPECT_EQ(path.Dismiss("FailedServer_Panel"), Words("SignedOut"));
  EXPECT_THAT(Stored(), ElementsAre("", "", "", "", "", "0", "false"));
  EXPECT_FALSE(Api().loadingToServer->IsActive() || Api().loginPanel->IsActive());
}

TEST_F(AccountClientTest, OverlappingRequestsKeepTheirOwnReplies) {
  LogIn();
  http.On("api/friends/", {200, R"([{"name":"Qm8=","avatar":99},{"name":"not base64","avatar":2}])"});
  http.On("api/game/",
          {200, R"([{"name":"Varnelo","score":4},{"name":"Varnelo","score":9},{"name":"x","score":1}])"});
  http.On(
      "api/lb/",
      {200,
       R"([{"userid":{"name":"Qm8=","country":"FR"},"score":"5"},{"userid":{"name":"Q3k=","country":"DE"},"score":4}])"});
  // Three requests are started before any reply is handled, and each result must land in its own
  // place.
  Api().GetFriendlist();
  Api().StartRoutine(Api().GetScore("t"));
  Api().StartRoutine(Api().PostTop100Leaderboard("t", "DE", 10, 0, "Varnelo"));
  Run(1);
  EXPECT_THAT(Menu().friendListNames, ElementsAre("Bo", "not base64"));
  // The reply gave avatar 99, which is shown as picture 0.
  EXPECT_EQ(Api().AvatarPicture(Menu().friendListAvatars[0]).id, "avatars/0");
  // Of the two entries for this game 9 is kept, and the other game's 1 is passed over.
  EXPECT_EQ(Prefs::GetInt("ScoreOnline"), 9);
  // The ranking was asked for "DE", so the row from "FR" is left out although its score is higher.
  EXPECT_EQ(Api().leaderboardPanel->Find<Text>("Panel/Name_Text")->text, "Cy\n");
  EXPECT_EQ(Api().leaderboardPanel->Find<Text>("Panel/Score_Text")->text, "4\n");
}

TEST_F(AccountClientTest, ALoginInOnlineModeSkipsTheAccountPanelAndNeverLeavesAnEmptyScreen) {
  PlayerPrefsScript::pps->Set_isOnline(1);
  hand.Click("Account_Button");
  path.LogIn("ann@example.org", "a password");
  EXPECT_FALSE(Api().accountPanel->IsActive());
  path.Dismiss("NoServer_Panel");
  // With the account panel skipped, closing the last message must leave the main menu within
  // reach.
  EXPECT_TRUE(Hand::Reach(FindObject("Solo_Button")));
}

// Uses the plain AccountTest, which sets no address here, and gives the scripted service no
// replies: the last check is that nothing was asked.
TEST_F(AccountTest, WithoutSettingsTheGameContactsNobodyAndSaysSo) {
  ScriptedHttp& http = ScriptedHttp::Install();
  path.Launch();
  hand.Click("WorldLeaderboard_Button");
  EXPECT_EQ(TextAt("WorldLeaderboard_Panel/Status_Text"), Translate("TextKeys.World.NoServer"));
  hand.Press(Key::Back);
  hand.Click("Account_Button");
  EXPECT_EQ(TextAt("LoginAccount_Panel/Introduction_Text"), Words("NoServer"));
  EXPECT_THAT(Hand::ButtonsInReach(Api().loginPanel), SizeIs(1));
  hand.Press(Key::Back);
  // Opened directly, because the point is that its button stays out of reach even when the panel
  // shows.
  Api().tellYourFriendsPanel->SetActive(true);
  Run(1);
  EXPECT_FALSE(Hand::Reach(FindObject("Send_Button")));
  EXPECT_THAT(http.requests, IsEmpty());
}

using DiagnosticsTest = AccountTest;

TEST_F(DiagnosticsTest, WithoutAServerEachProbeSaysThatItFailed) {
  path.Launch();
  Api().GetProfilWithToken();
  Api().GetProfilWithEmail();
  Api().GetGameProfil();
  Run(1);
  for (const char* line : {"with Token, failed!", "with Email, failed!", "DownloadGame() failed."}) {
    EXPECT_TRUE(Logged(line)) << line;
  }
}

TEST_F(DiagnosticsTest, TheSpareHashAndRecordHelpersAgreeWithTheRealOnes) {
  path.Launch();
  // Two capital hex digits for each byte, with bytes above 7F not widened by their sign.
  EXPECT_EQ(DatabaseServerAPI::GetStringFromHash("\x01\xab\xff"), "01ABFF");
  // CompareHash takes the client's apiKey as its key, so the same token hashed with another key
  // must not match.
  Api().apiKey = "the key";
  EXPECT_TRUE(Api().CompareHash(DatabaseServerAPI::CreateHash("token", "the key"), "token"));
  EXPECT_FALSE(Api().CompareHash(DatabaseServerAPI::CreateHash("token", "other key"), "token"));

  DatabaseServerAPI::GenerateSalt();
  EXPECT_TRUE(Logged("Made a salt of"));
  const MyPlayerClass profile =
      DatabaseServerAPI::CreatePlayerProfil("Ann", "ann@example.org", "pw", "FR", 3);
  EXPECT_EQ(profile.name + profile.email + profile.password + profile.country, "Annann@example.orgpwFR");
  EXPECT_EQ(profile.avatar, 3);
  EXPECT_TRUE(profile.salt.empty());
}

}  // namespace
