/*
 * Drives the account and friends screens against a local accounts server, from sign-up and login
 * to deletion, password reset and server faults. Each launch connects the game to the fixture's
 * server through onLaunch, so Restart gives a new game that meets the same accounts. The tests
 * compare three places: what the screens say, what Stored finds on the device and what the server
 * does with the next request. ExpectNowhere then searches the logs of both sides for tokens and
 * passwords.
 */
#include <future>
#include <thread>

#include "Accounts/AccountTest.h"
#include "Backend/Net/CurlHttp.h"
#include "Check/Accounts/MailServer.h"
#include "Check/Accounts/PlainClient.h"
#include "Check/Accounts/ServerLink.h"
#include "Check/Online/LobbyPath.h"
#include "Platform/Core/Crypto.h"
#include "Platform/Storage/Files.h"
#include "Scripts/_Game/GameManager.h"
#include "Server/Accounts/Database.h"
#include "Server/Accounts/HttpsServer.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

// Both friend lists end in the same object names, so each path starts at the panel that tells them
// apart.
constexpr char kFriends[] = "FriendList_Panel/FriendList_Mask/FriendList_Content";
constexpr char kFriendRooms[] = "FriendRooms_Panel/FriendList_Mask/FriendList_Content";
constexpr char kPlayers[] = "PlayerList_Content";

class RealServerTest : public AccountTest {
 protected:
  RealServerTest() {
    // Has to be set before Restart, because the launch runs it to connect the new world to the
    // server. The server member already exists here, as members are built before the constructor's
    // body.
    onLaunch = [this](World&) { UseAllOf(server); };
    Restart();
  }

  void Restart() {
    Relaunch();
    path.Launch();
  }

  void LogOutAndOpenLogin() {
    hand.Click("Logout_Button");
    path.Settle();
    // A logout clears the token, the salt and the profile; the avatar falls back to 0 and the flag
    // to false.
    EXPECT_THAT(Stored(), ElementsAre("", "", "", "", "", "0", "false"));
    hand.Click("Account_Button");
  }

  void ExpectNowhere(const std::vector<std::string>& secrets) {
    const std::string serverLog = Files::Read(server.Data() / "server.log").value_or("");
    for (const std::string& secret : secrets) {
      // An empty string is part of any text, so a secret that was never filled in would make the
      // search meaningless.
      ASSERT_THAT(secret, Not(IsEmpty()));
      EXPECT_FALSE(Logged(secret)) << secret;
      EXPECT_THAT(serverLog, Not(HasSubstr(secret)));
    }
  }

  // The connected players whom the list offers to add.
  static std::vector<std::string> Offered() {
    std::vector<std::string> names;
    for (const auto& row : FindObject(kPlayers)->Children()) {
      // A player who is already a friend keeps a row in the list but has no visible add button.
      if (row->Find("Add_Button")->IsActiveInTree())
        names.push_back(row->Find<Text>("NamePlayer_Text")->text);
    }
    return names;
  }

  void AwaitRows(const char* list, const char* text, const std::vector<std::string>& expected) {
    // The result of the wait is not used: after a timeout the comparison below fails and prints
    // both lists.
    RunUntil([&] { return Rows(list, text) == expected; }, 40);
    ASSERT_EQ(Rows(list, text), expected);
  }

  LocalServer server;
};

TEST_F(RealServerTest, AnAccountIsCreatedEditedAndDeletedAndSurvivesAKilledServer) {
  path.SignUp("Zoé", "Zoe@Example.org", "first word");
  // The address was typed with capitals and is kept in lower case.
  EXPECT_THAT(Stored(), ElementsAre(Not(""), "", "Zoé", "zoe@example.org", "AW", "0", "true"));
  EXPECT_TRUE(Menu().matchmakingOnlinePanel->IsActive());

  // Straight after the creation, when no salt is stored yet.
  hand.Click("Password_Button");
  path.Submit("ModifyPassword_Panel", {{"Current_Input", "not it"}, {"New_Input", "second word"}});
  EXPECT_EQ(path.Dismiss("FailedForm_Panel"), Words("WrongPassword"));
  // Only the current password is typed again. The new one is still in its field from the failed
  // attempt, and the login with "second word" further down depends on that.
  path.Submit("ModifyPassword_Panel", {{"Current_Input", "first word"}});
  EXPECT_EQ(path.Dismiss("ChangeSaved_Panel"), Words("PasswordChanged"));
  EXPECT_EQ(Api().newPasswordModify->text, "");

  hand.Click("LoginText/Edit_Button");
  path.Submit("ModifyAccountName_Panel", {{"InputField", "Zoé II"}});
  EXPECT_EQ(TextAt("LoginText/Panel/Text"), "Zoé II");
  EXPECT_EQ(Service<RoomClient>().UserId(), "Zoé II");
  hand.Click("AvatarIcon/Edit_Button");
  hand.Click("Upper/3");
  hand.Click("ModifyAvatar_Panel/Close_Button");
  EXPECT_EQ(Prefs::GetInt("AccountAvatar"), 0) << "closing the picker keeps the account's avatar";
  hand.Click("AvatarIcon/Edit_Button");
  hand.Click("Upper/5");
  path.Submit("ModifyAvatar_Panel");
  hand.Click("MailText/Edit_Button");
  path.Submit("ModifyEmail_Panel", {{"InputField", "no address"}});
  EXPECT_EQ(path.Dismiss("FailedForm_Panel"), Words("BadEmail"));
  // Lower case must also work beyond ASCII: É becomes é.
  path.Submit("ModifyEmail_Panel", {{"InputField", "ÉLISE@Example.org"}});
  EXPECT_EQ(Prefs::GetString("AccountEmail"), "élise@example.org");
  // Read now, because the logout on the next line erases it.
  const std::string firstToken = Secret("ProfilToken");
  LogOutAndOpenLogin();

  // The edits made above must still be there after the server was killed and started again.
  server.Kill();
  server.Start();
  Restart();
  hand.Click("Account_Button");
  // The old password must no longer open the account.
  path.LogIn("élise@example.org", "first word");
  EXPECT_EQ(path.Dismiss("WrongPassword_Panel"), Words("WrongLogin"));
  path.LogIn("Élise@example.org", "second word");
  // The logout emptied the device, so the name, address, country and avatar come back from the
  // server. The login also stores the salt, which was missing after the creation.
  EXPECT_THAT(Stored(), ElementsAre(Not(""), SizeIs(88), "Zoé II", "élise@example.org", "AW", "5", "true"));
  EXPECT_EQ(FindObject("AvatarIcon/Avatar_Image")->Get<Image>()->picture.id, "avatars/5");
  const std::string salt = Secret("ProfilKey");
  // The hash that is made from the password and the salt must stay out of the logs just like the
  // password.
  ExpectNowhere({firstToken, Secret("ProfilToken"), salt, "first word", "second word",
                 Api().CreateHash("second word", salt)});

  hand.Click("ButtonsList_Panel/Delete_Button");
  // A wrong password must leave the account in place and the player logged in.
  path.Submit("DeleteAccount_Panel", {{"Password_Input", "first word"}});
  EXPECT_EQ(path.Dismiss("FailedServer_Panel"), Words("WrongPassword"));
  EXPECT_TRUE(Api().IsLoggedIn());
  path.Submit("DeleteAccount_Panel", {{"Password_Input", "second word"}});
  path.Dismiss("ChangeSaved_Panel");
  EXPECT_FALSE(Api().IsLoggedIn());
  // A deleted account gets the same words as a wrong password.
  path.LogIn("élise@example.org", "second word");
  EXPECT_EQ(path.Dismiss("WrongPassword_Panel"), Words("WrongLogin"));
}

TEST_F(RealServerTest, FriendsAreAddedRemovedAndJoinedInARoomWithoutTheirName) {
  // The bytes of "Ki?" encode to "S2k/", which puts the slash into the encoded name.
  Stranger host(*this, "Ki?Me");  // a slash in Base64
  path.SignUp("Ann", "ann@example.org", "a password");
  hand.Click("Leaderboard_Button");
  hand.Await("the ranking", [] { return TextAt("Leaderboard_Panel/Panel/Name_Text") == "Ki?Me\nAnn\n"; });
  EXPECT_EQ(TextAt("Panel/Country_Text"), "NO\nAW\n");
  hand.Press(Key::Back);
  hand.Press(Key::Back);

  hand.Click("Friends_Button");
  // The count includes the player herself: Ann and the stranger make 2.
  hand.Await("the count", [] { return TextAt("PlayerList_Panel/Title_Text") == "Players connected : 2"; });
  EXPECT_THAT(Rows(kPlayers, "NamePlayer_Text"), UnorderedElementsAre("Ann", "Ki?Me"));
  hand.Fill("NewFriend_Input", "Nobody");
  hand.Press(Key::Enter);
  path.Dismiss("PlayerNotFound_Panel");
  // Ann is in the list of players too, but she is not offered to herself.
  EXPECT_THAT(Offered(), ElementsAre("Ki?Me"));
  hand.Click("Player/Add_Button");
  AwaitRows(kFriends, "Name_Text", {"Ki?Me"});
  EXPECT_THAT(Offered(), IsEmpty()) << "a friend is offered again";
  // Being connected is not enough for the online picture. It changes only once the friend has
  // opened a room.
  EXPECT_EQ(FindObject("Friend/Connect_Image")->Get<Image>()->picture.id, "ui/offline");
  host.OpenRoom(3);  // which only the periodic look-up can find
  // One player is in a room for three, hence 1/3.
  AwaitRows(kFriendRooms, "NameRoom_Text", {"Ki?Me's room - 1/3"});
  EXPECT_EQ(FindObject("Friend/Connect_Image")->Get<Image>()->picture.id, "ui/online");

  hand.Click(std::string(kFriends) + "/Friend");
  hand.Click("Friend/Delete_Button");
  AwaitRows(kFriends, "Name_Text", {});
  // The room is still open, but it leaves the list together with the friend.
  AwaitRows(kFriendRooms, "NameRoom_Text", {});
  EXPECT_THAT(Offered(), ElementsAre("Ki?Me"));

  // Adds the friend by typing the name this time, where the first time the button in the player's
  // row did it.
  hand.Fill("NewFriend_Input", "Ki?Me");
  hand.Click("FriendList_Panel/Add_Button");
  hand.Click("Friend/Join_Button");
  hand.Await("the room", [&] { return host.Rooms().Players().size() == 2; }, 60);
  // Only the beginning is compared, so the room may see more after the name.
  EXPECT_THAT(host.Rooms().Players().back().name, StartsWith("Ann"));
  ExpectNowhere({Secret("ProfilToken")});
}

// He clicked Friends: once he has made an account or logged in, he sees them, not his account.
TEST_F(RealServerTest, TheFriendsPromptLeadsBackToTheFriendsAfterACreationOrALogin) {
  const auto expectFriends = [&] {
    EXPECT_FALSE(Api().accountPanel->IsActive());
    // The player herself is the one who is connected.
    hand.Await("the players",
               [] { return TextAt("PlayerList_Panel/Title_Text") == "Players connected : 1"; });
    EXPECT_THAT(Rows(kPlayers, "NamePlayer_Text"), ElementsAre("Ann"));
  };
  ASSERT_TRUE(OpenLobby(hand));
  hand.Click("Friends_Button");
  hand.Click("LoggedOut_Panel/Login_Button");
  path.FillCreation("Ann", "ann@example.org", "a password");
  path.Submit("CreateAccount_Panel");
  path.Dismiss("SucceedServer_Panel");
  path.Settle();
  expectFriends();

  hand.Click("Friends_Panel/Close_Button");
  hand.Click("Account_Button");
  hand.Click("Logout_Button");
  // The logout has to be finished first, or the Friends button would not lead to the logged-out
  // prompt.
  hand.Await("the logout", [] { return !Api().IsLoggedIn(); });
  path.Settle();
  hand.Click("Friends_Button");
  hand.Click("LoggedOut_Panel/Login_Button");
  path.LogIn("ann@example.org", "a password");
  expectFriends();
}

TEST_F(RealServerTest, AForgottenPasswordIsResetByMailOnlyWhenTheServerHasAMailAccount) {
  path.SignUp("Ann", "ann@example.org", "forgotten");
  LogOutAndOpenLogin();
  hand.Click("Forgotten_Button");
  // The server has no mail account yet, so it must say so instead of claiming that a mail was
  // sent.
  path.Submit("ResetPassword_Panel", {{"Email_Input", "Ann@example.org"}});
  EXPECT_EQ(path.Dismiss("FailedServer_Panel"), Words("NoMail"));

  const MailServer mail;
  server.Kill();
  // The settings file goes into the server's folder while the server is down, so that it is there
  // at the next start.
  std::filesystem::copy(mail.SettingsFile(), server.Data());
  server.Start();
  Restart();
  hand.Click("Account_Button");
  hand.Click("Forgotten_Button");
  path.Submit("ResetPassword_Panel", {{"Email_Input", "Ann@example.org"}});
  path.Dismiss("EmailSent_Panel");
  // It comes after the answer.
  for (const auto until = std::chrono::steady_clock::now() + 20s;
       mail.Received().empty() && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(50ms);
  }
  // Throws if the wait ran out without a letter, which ends the test here.
  const nlohmann::json letter = mail.Received().at(0);
  EXPECT_EQ(letter["to"], nlohmann::json{"ann@example.org"});
  const std::string body = letter["body"];
  // Takes what stands between the first ": " and the first carriage return. In "Password: abc\r\n"
  // these are at 8 and 13, so the text starts at 10 and is 13 - 8 - 2 = 3 letters long.
  const std::string password = body.substr(body.find(": ") + 2, body.find('\r') - body.find(": ") - 2);
  path.LogIn("ann@example.org", password);
  EXPECT_TRUE(Api().accountPanel->IsActive());
  ExpectNowhere({password, MailServer::kPassword});
}

TEST_F(RealServerTest, AFloodOfWrongPasswordsIsToldInTheGamesWordsAndAnOldTokenAsksForThePassword) {
  path.SignUp("Ann", "ann@example.org", "a password");
  LogOutAndOpenLogin();
  // As at a place where she never logged in, which waits with the strangers.
  Database(server.Data() / "accounts.sqlite", "").Run("DELETE FROM known_places");
  // Somebody else guesses on, from many addresses, while the player logs in.
  std::atomic<bool> guessing = true;
  // The login below waits for four of these, so that the guessing is well under way by then.
  std::atomic<int> answered = 0;
  // Each guess comes from the next of 200 local addresses and then starts over, so no single
  // address makes all of them.
  std::jthread guesses([&] {
    HttpReply reply;
    for (int i = 0; guessing; ++i, answered += reply.Succeeded())
      PlainClient(server, fmt::format("127.0.1.{}", 1 + i % 200)).LogIn("ann@example.org", "a guess", &reply);
  });
  while (answered < 4) std::this_thread::sleep_for(10ms);
  path.LogIn("ann@example.org", "a password");
  // Nothing else ends the loop, so the flag has to fall before the join, which would otherwise
  // wait forever.
  guessing = false;
  guesses.join();
  // Even the right password is turned away during the flood, and no token is stored.
  EXPECT_EQ(path.Dismiss("WrongPassword_Panel"), Words("TooManyAttempts"));
  EXPECT_EQ(Secret("ProfilToken"), "");
  // Tries again every half second, for at least 20 seconds in all, until the server lets her in.
  // The panel of a failed try must be dismissed before the next one.
  for (int tries = 0; tries < 40 && !Api().IsLoggedIn(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    path.LogIn("ann@example.org", "a password");
    if (!Api().IsLoggedIn()) path.Dismiss("WrongPassword_Panel");
  }
  ASSERT_TRUE(Api().accountPanel->IsActive());

  server.Kill();
  // Moves the last use of the token back by 31 days, or 2,678,400 seconds, while the server is
  // down. The table holds the hex SHA-256 of a token and not the token itself, so the row is
  // looked up by that digest.
  Database(server.Data() / "accounts.sqlite", "")
      .Run("UPDATE tokens SET used = used - 31 * 24 * 60 * 60 WHERE digest = ?",
           {Crypto::ToHex(Crypto::Sha256(Secret("ProfilToken")))});
  server.Start();
  Restart();
  hand.Click("Account_Button");
  EXPECT_EQ(path.Dismiss("FailedServer_Panel"), Words("SignedOut"));
  // The refused token must also be removed from the device, along with the rest of the account.
  hand.Await("the logout", [] { return Secret("ProfilToken").empty(); });
  EXPECT_THAT(Stored(), ElementsAre("", "", "", "", "", "0", "false"));
  hand.Click("Account_Button");
  path.LogIn("ann@example.org", "a password");
  EXPECT_TRUE(Api().accountPanel->IsActive());
}

TEST_F(RealServerTest, AServerThatMisbehavesIsReportedAndCostsNothingStored) {
  path.SignUp("Ann", "ann@example.org", "a password");
  const std::vector<std::string> stored = Stored();
  // This identity comes from the real server's folder, so the game accepts it. The impostor's is
  // made in another folder, and the game must refuse it.
  const ServerIdentity known(server.Data(), "127.0.0.1");
  const TemporaryFolder elsewhere;
  const ServerIdentity impostor(elsewhere.Path(), "127.0.0.1");
  // The first case puts the player's token into the error text, to see whether the game logs what
  // a server sends. The body of 2 << 20, or 2,097,152, braces must be reported like a server that
  // does not answer.
  const struct {
    const ServerIdentity& identity;
    HttpReply reply;  // one that is not completed never comes
    const char* words;
  } kFaults[] = {
      {known, {500, "no " + stored[0]}, "Refused"},
      {known, {200, "<html>\xFF"}, "Garbled"},
      {known, {200, std::string(2 << 20, '{')}, "Unreachable"},
      {known, {}, "Unreachable"},
      {impostor, {200, "{}"}, "Untrusted"},
  };
  for (const auto& fault : kFaults) {
    // Both stand before the server whose handler uses them, so they are destroyed after it.
    std::promise<void> told;
    std::atomic<bool> asked = false;
    // The handler copies a shared future, because a plain one could be waited on by a single owner
    // only. For the reply that never comes it blocks until told is set, or for 60 seconds at most.
    const HttpsServer faulty("127.0.0.1", 0, fault.identity,
                             [&, over = told.get_future().share()](auto, auto, auto, auto) {
                               asked = true;
                               if (!fault.reply.Completed()) over.wait_for(60s);
                               return fault.reply;
                             });
    Service<Settings>().Set("accounts.address", fmt::format("https://127.0.0.1:{}/", faulty.Port()));
    // The silent case gets 1 second instead of 30, so the game gives up long before the handler
    // does.
    Provide(MakeCurlHttp({fault.reply.Completed() ? 30s : 1s, 100ms}));
    path.Launch();
    hand.Click("Account_Button");
    EXPECT_EQ(path.Dismiss("FailedServer_Panel"), Words(fault.words));
    // Releases a handler that is still waiting, so that the server can shut down without sitting
    // out the 60 seconds.
    told.set_value();
    EXPECT_FALSE(Api().loadingToServer->IsActive());
    // A fault must not log the player out: the token and the profile stay as they were.
    EXPECT_EQ(Stored(), stored);
    // With the impostor the connection has to fail before a request, and the token in it, reaches
    // the handler.
    EXPECT_FALSE(asked && &fault.identity == &impostor);
  }
  ExpectNowhere({stored[0]});
}

}  // namespace
