/*
 * Builds the account sheet: identity, email, scores and badges on the left, a column of actions on
 * the right. The objects are placeholders whose names and nested paths other code can look up,
 * with texts left empty or showing a dash until real values arrive. The pencils and most of the
 * actions only open other panels, found by path at the click, so those may be built later.
 * BuildProfile assigns accountPanel before anything else, because AddActions attaches a callback
 * to it.
 */
#include <fmt/format.h>

#include "Platform/Text/Localization.h"
#include "Scenes/Menu/Account/AccountScene.h"
#include "Scripts/AchievementIds.h"

namespace {

constexpr float kLeft = 44;
// Width of the left part, which ends at 44 + 600 = 644. The action column starts at 1016 - 44 -
// 288 = 684.
constexpr float kWidth = 600;
const Place kAction = Place::Size(288, 56);

Button& AddPencil(SceneObject& parent, const Place& place, Ui::Action action) {
  return Ui::AddIconButton(parent, "Edit_Button", place, "icons/edit", std::move(action));
}

void AddIdentity(AccountScene& scene, SceneObject& top) {
  Ui::AddPortrait(top, "AvatarIcon", Place::TopLeft(kLeft, 52, 136, 136), "avatars/0", Palette::kGold,
                  "Avatar_Image");
  SceneObject& avatar = *top.Find("AvatarIcon");
  // Negative offsets let the pencil hang over the portrait's corner.
  AddPencil(avatar, Place::BottomRight(-12, -6, 48, 48), Showing(scene.canvas, "ModifyAvatar_Panel"));
  // The name is a child of the portrait but lies beside it: 168 is the portrait's width of 136
  // plus a gap of 32, and the remaining 432 reach the end of the left part.
  SceneObject& login = Ui::AddGroup(avatar, "LoginText", Place::Left(168, 0, kWidth - 168, 60));
  // The 64 kept free on the right make room for the pencil, which takes 48 plus a margin of 6.
  Text& name = Ui::AddName(login, "Panel/Text", Place::Fill(0, 0, 64, 0), Align::Left);
  name.face = Face::Title;
  name.size = 38;
  AddPencil(login, Place::Right(6, 0, 48, 48), Showing(scene.canvas, "ModifyAccountName_Panel"));
}

void AddEmail(AccountScene& scene, SceneObject& center) {
  SceneObject& mail = Ui::AddWell(center, "MailText", Place::TopLeft(kLeft, 208, kWidth, 60));
  Ui::AddIcon(mail, "Icon", Place::Left(14, 0, 36, 36), "icons/mail");
  Ui::AddName(mail, "Panel/Text", Place::Fill(62, 4, 64, 4), Align::Left).face = Face::Body;
  AddPencil(mail, Place::Right(6, 0, 48, 48), Showing(scene.canvas, "ModifyEmail_Panel"));
}

void AddFigure(SceneObject& parent, Ui::Name name, float column, Ui::Name caption, Ui::Name numberPath) {
  // Three wells of 192 with gaps of 12 fill the width: they start at 44, 248 and 452, and the last
  // ends at 644. Columns 0 and 1 are added under Center_Panel and column 2 under RankingPanel, so
  // a change to this row concerns both.
  SceneObject& well = Ui::AddWell(parent, name, Place::TopLeft(kLeft + column * 204, 280, 192, 100));
  Ui::AddCaption(well, "Caption", Place::BottomBand(6, 40, 8), caption);
  Ui::AddNumber(well, numberPath, Place::TopBand(12, 42, 8), "–");
}

// Returns its pictures by tier.
std::vector<Picture> AddBadge(SceneObject& row, Ui::Name name, float column, const std::string& badge,
                              Ui::Name caption) {
  // Four cells of 144 with gaps of 8 fill the same width, the last from 500 to 644.
  SceneObject& cell = Ui::AddGroup(row, name, Place::TopLeft(kLeft + column * 152, 398, 144, 156));
  Ui::AddIcon(cell, "Image", Place::Top(0, 0, 108, 108), "badges/" + badge).color.a = 0.5f;
  Ui::AddCaption(cell, "Text", Place::BottomBand(0, 48), caption).verticalAlign = VerticalAlign::Top;
  // Index 0 is the plain badge and index n the picture for tier n, so the list holds kStars + 1
  // entries and a tier can be used as the index directly.
  std::vector<Picture> tiers{{"badges/" + badge}};
  for (int tier = 1; tier <= AchievementIds::kStars; ++tier)
    tiers.push_back({fmt::format("badges/{}-{}", badge, tier)});
  return tiers;
}

void AddRanking(GameManagerMenuScript& menu, SceneObject& ranking) {
  AddFigure(ranking, "Text", 2, "TextKeys.Account.WorldRank", "WorldRank_Image/WorldRank_Text");
  menu.offlineGamesAchievements =
      AddBadge(ranking, "AchievementOfflineGames_Panel", 0, "traveller", "TextKeys.Account.SoloMatches");
  menu.offlineWinsAchievements =
      AddBadge(ranking, "AchievementOfflineVictory_Panel", 1, "campaigner", "TextKeys.Account.SoloWins");
  menu.onlineGamesAchievements =
      AddBadge(ranking, "AchievementOnlineGames_Panel", 2, "adventurer", "TextKeys.Account.OnlineMatches");
  menu.onlineWinsAchievements =
      AddBadge(ranking, "AchievementOnlineVictory_Panel", 3, "athlete", "TextKeys.Account.OnlineWins");
}

void AddActions(AccountScene& scene, SceneObject& top) {
  DatabaseServerAPI& api = scene.api;
  // The five buttons of 56, the hint of 120 and five gaps of 12 add up to 460 of the 480
  // available, so another button would not fit.
  SceneObject& list = Ui::AddColumn(top, "ButtonsList_Panel", Place::TopRight(44, 72, 288, 480), 12);
  Ui::AddButton(
      list, "Leaderboard_Button", kAction, "TextKeys.Account.Leaderboard",
      [&api] {
        // The panel is read at the click and shown before the request for its contents is made.
        api.leaderboardPanel->SetActive(true);
        api.PostLeaderboardFromUrl();
      },
      "icons/leaderboard");
  Ui::AddButton(list, "Invite_Button", kAction, "TextKeys.Invitation.Title",
                Showing(scene.canvas, "TellYourFriends_Panel"), "icons/mail");
  Ui::AddButton(list, "Password_Button", kAction, "TextKeys.Account.ChangePassword",
                Showing(scene.canvas, "ModifyPassword_Panel"), "icons/lock");
  Ui::AddButton(
      list, "Logout_Button", kAction, "TextKeys.Account.LogOut", [&api] { api.DisconnectAccount(); },
      "icons/quit");
  Ui::AddButton(list, "Delete_Button", kAction, "TextKeys.Account.Delete",
                Showing(scene.canvas, "DeleteAccount_Panel"), "icons/trash");
  // These two names also occur under the ranking's "Text" well, so a search for them must start
  // from the right parent.
  SceneObject& hint = Ui::AddGroup(list, "WorldRank_Image", Place::Size(288, 120));
  Text& words = Ui::AddCaption(hint, "WorldRank_Text", Place::Fill(8), "");
  // Needs accountPanel to be assigned already. The hint is translated anew each time the account
  // panel is shown.
  WhenShown(*api.accountPanel, [&words] { words.text = Translate("TextKeys.Account.RankHint"); });
}

}  // namespace

void BuildProfile(AccountScene& scene) {
  scene.api.accountPanel = AddSheet(scene.canvas, "Account_Panel", {1016, 584}, "TextKeys.Account.Yours");
  SceneObject& infos = Ui::AddGroup(*scene.api.accountPanel, "Infos_Panel");
  SceneObject& top = Ui::AddGroup(infos, "Top_Panel");
  AddIdentity(scene, top);
  AddActions(scene, top);

  SceneObject& center = Ui::AddGroup(infos, "Center_Panel");
  AddEmail(scene, center);
  AddFigure(center, "ScoreOfflineText", 0, "TextKeys.Account.OfflineScore", "Panel/Text");
  AddFigure(center, "ScoreText", 1, "TextKeys.Account.OnlineScore", "Panel/Text");
  AddRanking(scene.menu, Ui::AddGroup(infos, "RankingPanel"));
}
