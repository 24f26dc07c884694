/*
 * Builds the objectives view: a row of player standings above a grid of contests, each with its
 * medal, rule and ranking places. The standings and ranks are made for the largest number of
 * travellers and left hidden with empty names and portraits, so only those in use need to be
 * filled and activated. Taps go to UIManager or to the PortraitClassementScript of a standing. The
 * finished root is inactive and stored in UIManager.
 */
#include <fmt/format.h>

#include "Scenes/Match/Panels/Panels.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/PortraitClassementScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr Vec2 kCell{286, 240};

void AddFace(SceneObject& row, const Place& place) {
  Ui::AddIcon(row, "Couleur", place, "ui/ring");
  Place face = place;
  face.size *= 0.8f;
  // Keeps the smaller portrait centred in its ring whatever the pivot. For a left pivot and a ring
  // of 76, the portrait is 60.8 wide and moves right by 0.5 * 76 * 0.2 = 7.6. The ring's size must
  // be used here, since the portrait's has already been reduced.
  face.anchoredPosition += (Vec2(0.5f) - place.pivot) * place.size * 0.2f;
  Ui::AddIcon(row, "Medaillon", face, "");
}

void AddStanding(SceneObject& standings, int place) {
  SceneObject& row = Ui::AddPlate(standings, fmt::format("Player{}_Panel", place), Place::Size(226, 88));
  AddFace(row, Place::Left(6, 0, 76, 76));
  Ui::AddHeading(row, "Name_Text", Place::TopLeft(86, 8, 132, 32), "", Align::Left).wraps = false;
  Ui::AddCounter(row, "Points", Place::BottomLeft(84, 10, 76, 32), "icons/point");
  Ui::AddCounter(row, "Pieces", Place::BottomLeft(158, 12, 62, 28), "icons/coin");
  Ui::MakeButton(row, [&script = row.Add<PortraitClassementScript>()] { script.LaunchCollection(); });
  row.SetActive(false);
}

void AddRank(SceneObject& contest, int place) {
  // Five ranks, each 54 wide, start at 8 and end at 278, inside the cell's 286.
  SceneObject& row = Ui::AddGroup(contest, fmt::format("Player{}_Classement_Panel", place),
                                  Place::BottomLeft(8 + 54 * float(place - 1), 6, 54, 84));
  AddFace(row, Place::Top(0, 0, 54, 54));
  Ui::AddNumber(row, "Score/Text", Place::Bottom(0, 0, 54, 30), "");
  // The crown is present but fully transparent, so showing it only takes a change of alpha.
  Ui::AddIcon(row, "Cup", Place::Top(0, -18, 32, 32), "icons/crown").color.a = 0;
  row.SetActive(false);
}

void AddContest(SceneObject& grid, UIManager& ui, const Panels::Contest& contest) {
  SceneObject& cell =
      Ui::AddWell(grid, fmt::format("Objectif_{}_Panel", contest.name), Place::Size(kCell.x, kCell.y));
  Panels::AddMedal(cell, "Medal_Button", Place::TopLeft(8, 4, 60, 60), contest,
                   [&ui](SceneObject& medal) { ui.ZoomOnCollectionCard(medal); });
  Ui::AddHeading(cell, "Title_Text", Place::TopLeft(72, 4, 206, 56), contest.titleKey, Align::Left).size = 21;
  Text& rule =
      Ui::AddCaption(cell, "Rule_Text", Place::TopLeft(12, 67, 264, 78), contest.ruleKey, Align::Left);
  rule.verticalAlign = VerticalAlign::Top;
  for (int place = 1; place <= PlayerManager::kMaxTravellers; ++place) {
    // The faint ring is separate from the hidden rank, so a place nobody holds still shows. It
    // shares the centre of the rank's portrait: 13 + 22 = 8 + 27 across, and 41 + 22 = 63 upwards.
    Ui::AddIcon(cell, "Vacant", Place::BottomLeft(13 + 54 * float(place - 1), 41, 44, 44), "ui/ring").color =
        WithAlpha(Palette::kCedar, 0.12f);
    AddRank(cell, place);
  }
}

void AddTutorialMask(SceneObject& view, Ui::Name name, const Place& place) {
  Image& mask = Ui::AddImage(view, name, place, "ui/focus", Palette::kVermilion);
  mask.border = 14;
  Ui::Pulse(mask.Object(), 0.006f);
}

}  // namespace

void BuildObjectivesView(MatchScene& scene) {
  UIManager& ui = scene.ui;
  SceneObject& canvas = Ui::AddScreenCanvas(scene.root, "CanvasObjectives", Panels::kObjectivesOrder);
  const Ui::Dialog view = Ui::AddDialog(canvas, "Achievements_Panel", Panels::kViewSize - Vec2(0, 8),
                                        "TextKeys.Objectives.Title", "Background_Image");
  SceneObject& standings = Ui::AddRow(view.card, "Top_Panel", Place::TopBand(48, 88, 24), 8);
  for (int place = 1; place <= PlayerManager::kMaxTravellers; ++place) AddStanding(standings, place);
  SceneObject& grid = Ui::AddGrid(view.card, "Content_Panel", Place::Fill(24, 146, 24, 24), 4);
  for (const Panels::Contest& contest : Panels::kContests) AddContest(grid, ui, contest);
  Ui::AddCloseButton(view.card, [&ui] { ui.CloseAchievementPanel(); });
  Panels::AddZoom(view.card, "ZoomCard_Image", [&ui] { ui.CloseZoomCard(); });

  // The two masks are 248 high and their centres 248 apart, so they meet without overlapping, one
  // over each row of contests. Their height follows kCell, but their positions are fixed and must
  // be adjusted if the cells change.
  AddTutorialMask(view.root, "Mask_TutoBonus", Place::At(0, 56, 1176, kCell.y + 8));
  AddTutorialMask(view.root, "Mask_TutoBonus2", Place::At(0, -192, 1176, kCell.y + 8));
  view.root.SetActive(false);
  ui.achievements_Panel = view.root;
}
