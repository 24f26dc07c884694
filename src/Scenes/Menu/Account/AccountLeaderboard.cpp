/*
 * Builds the leaderboard sheet as three tall texts side by side, one for each column, and hands
 * the sheet to the database API. A player's row exists only as the same line in all three.
 */
#include "Scenes/Menu/Account/AccountScene.h"

namespace {

void AddColumn(SceneObject& sheet, Ui::Name name, Ui::Name heading, float x, float width, Align align) {
  Ui::AddHeading(sheet, "Heading", Place::TopLeft(x, 56, width, 40), heading, align).size = 24;
  Text& cells = Ui::AddName(sheet, name, Place::TopLeft(x, 116, width, 344), align);
  // The same size in every column keeps their lines level.
  cells.size = cells.minSize = 22;
  cells.wraps = true;
  cells.face = Face::Body;
  cells.verticalAlign = VerticalAlign::Top;
}

}  // namespace

void BuildAccountLeaderboard(AccountScene& scene) {
  SceneObject& sheet =
      AddSheet(scene.canvas, "Leaderboard_Panel", {900, 484}, "TextKeys.Account.Leaderboard");
  // The columns end at 596, 724 and 844, which leaves a gap of 4 between them and the same margin
  // of 56 at both sides of the 900 wide sheet.
  AddColumn(sheet, "Panel/Name_Text", "TextKeys.Account.Name", 56, 540, Align::Left);
  AddColumn(sheet, "Panel/Country_Text", "TextKeys.Account.Country", 600, 124, Align::Center);
  AddColumn(sheet, "Panel/Score_Text", "TextKeys.Account.Score", 728, 116, Align::Right);
  Ui::AddRule(sheet, "Rule", Place::TopBand(98, 12, 48));
  scene.api.leaderboardPanel = sheet;
}
