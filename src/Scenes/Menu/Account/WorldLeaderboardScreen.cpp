/*
 * Builds the world leaderboard sheet and reloads it each time it is shown. Load clears the old
 * rows and asks the game services for scores; the answer arrives in a callback, which passes the
 * board to ShowBoard to fill the list or explain in the status text why it is empty.
 */
#include "Platform/Net/GameServices.h"
#include "Platform/Text/Localization.h"
#include "Scenes/Menu/Account/AccountScene.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"
#include "Scripts/_Menu/PeopleList.h"

namespace {

constexpr size_t kRowsShown = 100;

// Rank counts from 1, and the first place gets a crown instead of a number.
void FillRow(SceneObject& row, size_t rank, const Leaderboard::Row& entry, bool isOwn) {
  row.Add<RectTransform>(Place::TopBand(0, 52));
  Ui::AddWell(row, "Ground", Place::Fill(),
              isOwn ? WithAlpha(Palette::kGold, 0.45f) : WithAlpha(Palette::kCedar, 0.11f));
  if (rank == 1) {
    Ui::AddIcon(row, "Crown", Place::Left(24, 0, 40, 40), "icons/crown");
  } else {
    Ui::AddNumber(row, "Rank_Text", Place::Left(8, 0, 72, 30), std::to_string(rank));
  }
  // A player without a name still needs a label, which differs for the player's own row.
  const std::string unnamed = Translate(isOwn ? "TextKeys.World.You" : "TextKeys.World.Unnamed");
  Ui::AddName(row, "Name_Text", Place::Fill(92, 4, 196, 4), Align::Left).text =
      entry.name.empty() ? unnamed : entry.name;
  Ui::AddNumber(row, "Score_Text", Place::Right(58, 0, 130, 30), std::to_string(entry.value), Align::Right);
  Ui::AddIcon(row, "Icon", Place::Right(16, 0, 34, 34), "icons/point");
}

// The top of the board, and the player's own row wherever it lies.
void ShowBoard(SceneObject& content, Text& status, const std::optional<Leaderboard>& board) {
  PeopleList::Clear(content);
  // No board at all means that loading failed, while a board without rows is merely empty. With
  // rows the status is blanked, since it lies over the list.
  Ui::SetWords(status, !board                ? "TextKeys.World.Unavailable"
                       : board->rows.empty() ? "TextKeys.World.Empty"
                                             : "");
  if (!board) return;
  const std::string ownId = Service<GameServices>().PlayerId();
  for (size_t i = 0; i < board->rows.size(); ++i) {
    const bool isOwn = board->rows[i].playerId == ownId;
    // Skips instead of stopping, so that the player's own row is still found further down. With
    // 150 rows and the player at index 136, the list shows ranks 1 to 100 and then 137.
    if (i >= kRowsShown && !isOwn) continue;
    PeopleList::AddRow(content,
                       {"Row", [&](SceneObject& row) { FillRow(row, i + 1, board->rows[i], isOwn); }}, "Row");
  }
}

void Load(const Ref<SceneObject>& content, const Ref<Text>& status) {
  PeopleList::Clear(*content);
  if (!GameServices::HasLeaderboards()) return Ui::SetWords(*status, "TextKeys.World.NoServer");
  Ui::SetWords(*status, "TextKeys.Account.Waiting");
  Service<GameServices>().LoadScores(GooglePlayFonctionnalitesScript::gpf->worldLeaderboardId,
                                     [content, status](const auto& board) {
                                       // The sheet may be gone when the answer arrives. The status
                                       // belongs to the same sheet as the content, so one check
                                       // serves for both.
                                       if (content) ShowBoard(*content, *status, board);
                                     });
}

}  // namespace

SceneObject& AddWorldLeaderboardScreen(SceneObject& canvas) {
  SceneObject& sheet = AddSheet(canvas, "WorldLeaderboard_Panel", {760, 592}, "TextKeys.World.Title");
  SceneObject& content = Ui::AddScrollList(sheet, "Rows", Place::Fill(44, 64, 30, 92), 6);
  // Has the same top and bottom as the list, so messages appear in the space the rows would take.
  Text& status = Ui::AddLabel(sheet, "Status_Text", Place::Fill(80, 64, 80, 92), "");
  status.size = 22;
  Ui::AddRule(sheet, "Rule", Place::BottomBand(74, 12, 48));
  Ui::AddCaption(sheet, "Help_Text", Place::BottomBand(24, 48, 48), "TextKeys.World.Help");
  WhenShown(sheet, [&content, &status] { Load(content, status); });
  return sheet;
}
