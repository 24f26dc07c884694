#include "Scenes/Menu/Account/AccountScene.h"

namespace {

void AddColumn(SceneObject& sheet, Ui::Name name, Ui::Name heading, float x, float width, Align align) {
  Ui::AddHeading(sheet, "Heading", Place::TopLeft(x, 56, width, 40), heading, align).size = 24;
  Text& cells = Ui::AddName(sheet, name, Place::TopLeft(x, 116, width, 400), align);
  cells.size = cells.minSize = 24;
  cells.face = Face::Body;
  cells.verticalAlign = VerticalAlign::Top;
}

}  // namespace

void BuildAccountLeaderboard(AccountScene& scene) {
  SceneObject& sheet = AddSheet(scene.canvas, "Leaderboard_Panel", {780, 548}, "TextKeys.Account.Leaderboard");
  AddColumn(sheet, "Panel/Name_Text", "TextKeys.Account.Name", 56, 400, Align::Left);
  AddColumn(sheet, "Panel/Country_Text", "TextKeys.Account.Country", 460, 130, Align::Center);
  AddColumn(sheet, "Panel/Score_Text", "TextKeys.Account.Score", 594, 130, Align::Right);
  Ui::AddRule(sheet, "Rule", Place::TopBand(98, 12, 48));
  scene.api.leaderboardPanel = sheet;
}
