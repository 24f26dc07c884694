/*
 * Puts together everything in the menu that concerns the player's account: the services, the
 * account bars, the friends' sheet in the lobby, and a canvas above the menu for profile, login
 * and notices. The panels are built here or by the other builders and stored in the menu script
 * and the database API, which share some of them. Two AccountScene values carry the same menu and
 * API but different canvases, and so decide where a builder's panels end up. The order of the
 * calls matters, both for panels that are looked up later and for which sibling lies in front.
 */
#include "Scenes/Menu/Account/AccountScene.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Platform/Net/GameServices.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Storage/Content.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"
#include "Scripts/_DatabaseRelated/AccountTrouble.h"
#include "Scripts/_Menu/AccountButtonScript.h"

namespace {

constexpr int kOverTheMenu = 30;
constexpr int kAvatars = 12;

WorldClass ReadCountries() {
  const std::filesystem::path file = ContentPath("tables/countries.json");
  // The file is parsed and then written back to text because CreateFromJSON takes a string.
  // Contents that do not form a table stop the start with an error that names the file, instead of
  // leaving the list of countries empty.
  if (auto world = WorldClass::CreateFromJSON(ReadJsonFile(file).dump())) return *world;
  throw StartupError(fmt::format("{} is not a table of countries", file.string()));
}

void AddAccountBar(SceneObject& bar, DatabaseServerAPI& api, GooglePlayFonctionnalitesScript& services) {
  Ui::AddIconButton(bar, "Achievements_Button", Place::Left(0, 0, 58, 58), "icons/star",
                    [&services] { services.ShowAchievement(); });
  Ui::AddIconButton(bar, "WorldLeaderboard_Button", Place::Left(66, 0, 58, 58), "icons/leaderboard",
                    [&services] { services.ShowLeaderboard(); });
  SceneObject& account = Ui::AddButton(
                             bar, "Account_Button", Place::Right(0, 0, 226, 60), "",
                             [&api] { api.OpenLoginMenu(); }, "icons/person")
                             .Object();
  Text& name = *account.Find<Text>("Text");
  name.plain = true;
  // A long player name stays on one line and may shrink down to size 16 to fit the button.
  name.wraps = false;
  name.minSize = 16;
  account.Add<AccountButtonScript>();
}

SceneObject& AddLoggedInPlate(SceneObject& canvas) {
  SceneObject& plate = Ui::AddPlate(canvas, "ConnexionOnline_Panel", Place::Bottom(-64, 30, 320, 48));
  Ui::AddIcon(plate, "Icon", Place::Left(12, 0, 32, 32), "icons/check").color = Palette::kRice;
  Ui::AddLabel(plate, "Text", Place::Fill(48, 4, 16, 4), "TextKeys.Account.LoggedIn");
  Ui::EaseIn(plate, Ui::Motion::FromBottom).SetActive(false);
  return plate;
}

void BuildAccountNotices(AccountScene& scene) {
  // Taken out of `scene` because the click handler below outlives it: `scene` is a local of
  // BuildAccount, while the API component stays in the menu.
  DatabaseServerAPI& api = scene.api;
  const auto refusal = [&](Ui::Name name, Ui::Name words) -> SceneObject& {
    return AddNotice(scene.canvas, name, "TextKeys.Account.Sorry", words);
  };
  api.loadingToServer =
      AddWaiting(scene.canvas, "LoadingToServer_Panel", "icons/hourglass", "TextKeys.Account.Waiting");
  api.failedServer = refusal("FailedServer_Panel", AccountTrouble::kUnreachable);
  api.failedForm = refusal("FailedForm_Panel", AccountTrouble::kIncompleteForm);
  api.failedPasswordCheck = refusal("FailedPasswordCheck_Panel", "TextKeys.Account.PasswordsDiffer");
  api.wrongPasswordChek = refusal("WrongPassword_Panel", AccountTrouble::kWrongLogin);
  api.playerNotFoundPanel = refusal("PlayerNotFound_Panel", "TextKeys.Account.PlayerNotFound");
  api.emailSentPanel =
      AddNotice(scene.canvas, "EmailSent_Panel", "TextKeys.Account.Done", "TextKeys.Account.ResetSent");
  api.changeSavedPanel = AddNotice(scene.canvas, "ChangeSaved_Panel", "TextKeys.Account.Done", "");
  api.succeedServer =
      AddNotice(scene.canvas, "SucceedServer_Panel", "TextKeys.Account.Welcome", "TextKeys.Account.Created");
  // Added to whatever the close button already does, so that closing the notice of a new account
  // leads on to the login menu.
  api.succeedServer->Find<Button>("Card/Close_Button")->onClick.Add([&api] { api.OpenLoginMenu(); });
  // The menu script shares these two panels with the API and has no copies of its own, so a change
  // to either panel shows in both uses.
  scene.menu.succeedConnexionOfflinePanel = api.succeedServer;
  scene.menu.errorConnexionOfflinePanel = api.failedServer;
}

void BuildGameServiceScreens(AccountScene& scene) {
  SceneObject& achievements = AddAchievementsScreen(scene.canvas);
  SceneObject& leaderboard = AddWorldLeaderboardScreen(scene.canvas);
  Service<GameServices>().screenRequested.Add(
      scene.menu, [&achievements, &leaderboard](GameServices::Screen screen) {
        (screen == GameServices::Screen::Achievements ? achievements : leaderboard).SetActive(true);
      });
}

// Moves `sibling` to the place directly after `lower`. In the order a, lower, b, sibling, `lower`
// has index 1, so `sibling` goes to 2 and b moves up behind it. Both must have the same parent.
void PutJustOver(SceneObject& lower, SceneObject& sibling) {
  const auto layers = lower.Parent()->Children();
  sibling.SetSiblingIndex(size_t(std::ranges::find(layers, Ref(lower)) - layers.begin()) + 1);
}

void ForgetAccount(GameManagerMenuScript& menu, DatabaseServerAPI& api) {
  // All three panels must be set by the time the account is cleared, as each is dereferenced.
  for (const auto& panel : {api.accountPanel, menu.connexionOnlinePanel, menu.friendListPanel})
    panel->SetActive(false);
  // Names and avatars are emptied together, and the room client's friends with them, so that
  // nothing of the former account's list is left for the next one.
  menu.friendListNames.clear();
  menu.friendListAvatars.clear();
  Service<RoomClient>().ClearFriends();
}

}  // namespace

void BuildAccount(MenuScene& menuScene) {
  GameManagerMenuScript& menu = menuScene.menu;
  auto& services = menuScene.root.AddChild("GameServices").Add<GooglePlayFonctionnalitesScript>();
  auto& api = menuScene.root.AddChild("DatabaseServerAPI").Add<DatabaseServerAPI>();
  api.worldCountries = ReadCountries();
  for (int i = 0; i < kAvatars; ++i) api.avatars.push_back({fmt::format("avatars/{}", i)});
  // Registered before the panels exist. That works because ForgetAccount looks them up when the
  // event fires, not now.
  api.accountCleared.Add([&menu, &api] { ForgetAccount(menu, api); });

  AddAccountBar(*menu.loginPanel, api, services);
  // The lobby gets a second bar with the same buttons, bound to the same API and services as the
  // one on the login panel.
  AddAccountBar(
      Ui::AddGroup(*menu.matchmakingOnlinePanel, "Account_Bar", Place::BottomRight(32, 22, 360, 64)), api,
      services);
  menu.connexionOnlinePanel = AddLoggedInPlate(menuScene.canvas);

  AccountScene lobby{menuScene.canvas, menu, api};
  BuildFriends(lobby);
  // The lobby's own notices answer what is done on the friends' sheet, so they must stay in front of it.
  PutJustOver(*menu.matchmakingOnlinePanel, *menu.friendListPanel);
  // Coming second, this slips in directly over the lobby and pushes the friends' sheet up by one.
  // The final order is lobby, logged-in plate, friends' sheet, and then the rest.
  PutJustOver(*menu.matchmakingOnlinePanel, *menu.connexionOnlinePanel);

  AccountScene scene{Ui::AddScreenCanvas(menuScene.root, "Account_Canvas", kOverTheMenu), menu, api};
  BuildProfile(scene);
  BuildProfileEdits(scene);
  BuildAccountLeaderboard(scene);
  BuildInvitation(scene);
  BuildLoginForms(scene);
  BuildGameServiceScreens(scene);
  // The notices are added last so that they come after the forms and sheets they answer among the
  // canvas's children.
  BuildAccountNotices(scene);
}
