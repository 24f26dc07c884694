/*
 * Photographs the account screens, first with no server and then against a local one filled with
 * other players. One AccountPath and its Hand do the clicking, and each step starts on the screen
 * where the last one ended, so the calls can't be reordered freely. The strangers come before the
 * sign-up, which needs a name that is already taken, and logging out comes last because the
 * profile and friends visits need the account.
 */
#include "Check/Accounts/AccountPath.h"
#include "Check/Accounts/ServerLink.h"
#include "Check/Tour.h"
#include "Check/Tour/Chapters.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Storage/Settings.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"

namespace {

constexpr char kEmail[] = "wanderer@example.org";
constexpr char kPassword[] = "four quiet days";

// Back has to close what the button opened, so that the next visit finds its own button again.
void Visit(Tour& tour, Hand& hand, std::string_view button, std::string_view name) {
  hand.Click(button);
  tour.Shot(name);
  hand.Press(Key::Back);
}

void VisitWithoutServer(Tour& tour, AccountPath& path) {
  path.Launch();
  Visit(tour, path.hand, "Account_Button", "no-server");
  Visit(tour, path.hand, "WorldLeaderboard_Button", "no-world");
  Visit(tour, path.hand, "Achievements_Button", "no-achievements");
}

// Needs a launched game, since gpf is used at once. The 57 passes give 57 calls for the first
// achievement, 23 for the second (passes 0 to 22) and 4 for the third, so their progress differs
// on the achievements screen.
void EarnAchievements(Tour& tour) {
  GooglePlayFonctionnalitesScript& services = *GooglePlayFonctionnalitesScript::gpf;
  for (int match = 0; match < 57; ++match) {
    services.UpdateTravelerAchievement();
    if (match < 23) services.UpdateBaroudeurAchievement();
    if (match < 4) services.UpdateAventurierAchievement();
    tour.Step();
  }
  for (const char* traveller : {"Vadrel", "Lunedrix", "Quillon", "Ostrane"})
    services.UpdateCharactersAchievement(traveller);
  services.UpdatePelerinAchievement(2);
  services.UpdateArtisteAchievement();
  services.ReportScore(312, services.worldLeaderboardId);
  tour.Run(2);
  Prefs::SetInt("ScoreOffline", 4186);
}

void Populate(Tour& tour) {
  // Long names, Japanese and Cyrillic letters and a name with tags in it put the text drawing of
  // the lists to the test. VisitFriends types five of these names, so a change here must be made
  // there too.
  const std::pair<const char*, const char*> people[] = {{"Heron", "CA"},
                                                        {"小さな旅人", "JP"},
                                                        {"Ёжик в пути", "UA"},
                                                        {"<b>Old Cedar</b>", "NZ"},
                                                        {"Walker of the Long Roads", "BR"},
                                                        {"Mistral", "FR"},
                                                        {"Pebble", "IE"},
                                                        {"Juniper", "DE"},
                                                        {"Lantern", "KE"}};
  int number = 0;
  for (const auto& [name, country] : people) {
    ++number;
    Stranger stranger(tour, name, number, country);
    // Whole-number division gives falling scores with no ties: 1400, 700, 466 and so on down to
    // 155 for the ninth.
    stranger.ScoreInTheWorld(1400 / number);
    // The first and fifth open a room and the second connects. All three are among the names
    // VisitFriends adds, beside two who do neither.
    if (number == 1 || number == 5) stranger.OpenRoom(4);
    if (number == 2) stranger.Connect();
  }
}

void SignUp(Tour& tour, AccountPath& path) {
  Hand& hand = path.hand;
  hand.Click("Account_Button");
  // No account has been created yet, so this login is bound to be refused.
  path.LogIn(kEmail, "a guess");
  tour.Shot("wrong-password");
  path.Dismiss("WrongPassword_Panel");
  tour.Shot("login");
  Visit(tour, hand, "Forgotten_Button", "reset");
  // Populate has already registered this name, which is what brings up the refusal after the first
  // Submit.
  path.FillCreation("Heron", kEmail, kPassword);
  tour.Shot("creation");
  Visit(tour, hand, "Country_Dropdown", "countries");
  path.Submit("CreateAccount_Panel");
  tour.Shot("name-taken");
  path.Dismiss("FailedServer_Panel");
  // Only the name is given anew; the e-mail and password stay as FillCreation typed them.
  path.Submit("CreateAccount_Panel", {{"Name_Input", "Wanderer"}});
  tour.Shot("created");
  path.Dismiss("SucceedServer_Panel");
  path.Settle();
}

void VisitProfile(Tour& tour, AccountPath& path) {
  Hand& hand = path.hand;
  hand.Click("AvatarIcon/Edit_Button");
  hand.Click("Lower/8");
  tour.Shot("avatars");
  path.Submit("ModifyAvatar_Panel");
  tour.Shot("profile");
  Visit(tour, hand, "LoginText/Edit_Button", "name");
  Visit(tour, hand, "MailText/Edit_Button", "e-mail");
  Visit(tour, hand, "Password_Button", "password");
  Visit(tour, hand, "ButtonsList_Panel/Delete_Button", "deletion");
  Visit(tour, hand, "Leaderboard_Button", "ranking");
  Visit(tour, hand, "Invite_Button", "invitation");
  // Switched on by hand, so the picture doesn't depend on catching a request under way, and off
  // again before the tour goes on.
  DatabaseServerAPI::api->loadingToServer->SetActive(true);
  tour.Shot("waiting");
  DatabaseServerAPI::api->loadingToServer->SetActive(false);
  hand.Press(Key::Back);
}

void VisitFriends(Tour& tour, Hand& hand) {
  hand.Click("Friends_Button");
  tour.Shot("no-friends", 2);
  for (const char* name : {"Heron", "小さな旅人", "Walker of the Long Roads", "<b>Old Cedar</b>", "Pebble"}) {
    hand.Fill("NewFriend_Input", name);
    hand.Press(Key::Enter);
    tour.Run(2);
  }
  hand.Click("FriendList_Panel/FriendList_Mask/FriendList_Content/Friend");
  tour.Shot("friends");
  hand.Press(Key::Back);
}

}  // namespace

void TourAccount(Tour& tour) {
  AccountPath path(tour);
  VisitWithoutServer(tour, path);

  // Declared after the visits without a server, and alive until the function returns, so the steps
  // below all have it to talk to.
  const LocalServer server;
  UseAllOf(server);
  // Names under .invalid are reserved and never resolve, so no mail can reach a real host.
  Service<Settings>().Set("mailServerHost", "mail.invalid");
  Service<Settings>().Set("mailSenderAddress", "nobody@mail.invalid");
  // Launches again, now that the server and mail settings are in place.
  path.Launch();
  Populate(tour);
  EarnAchievements(tour);
  SignUp(tour, path);
  VisitProfile(tour, path);
  tour.Shot("lobby");
  VisitFriends(tour, path.hand);
  Visit(tour, path.hand, "Achievements_Button", "achievements");
  Visit(tour, path.hand, "WorldLeaderboard_Button", "world");

  path.hand.Click("Account_Button");
  path.hand.Click("Logout_Button");
  Visit(tour, path.hand, "Friends_Button", "friends-logged-out");
}
