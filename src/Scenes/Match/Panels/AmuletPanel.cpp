/*
 * Builds the amulet canvas: a button that opens the panel, the panel with a row for each amulet
 * rule, and a separate dialog for the Fortune roll. AmuletPanelScript ties them together: it is
 * given the panel, the rows and the roll dialog, and the open and use buttons call it. The opening
 * button and both dialogs start inactive. The cards must be built first, since the rows take their
 * names, pictures and texts from them.
 */
#include <fmt/format.h>

#include <array>

#include "Scenes/Match/Panels/Panels.h"
#include "Scripts/Class/AmuletRule.h"
#include "Scripts/_Game/AmuletPanelScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr float kRowHeight = 88;
constexpr float kRowGap = 8;
// Shared by the column's top inset and the card's height, so that the two agree.
constexpr float kTop = 56;

// The card is as high as the rows that it shows.
class FitsRows : public Component {
 public:
  void LateUpdate() override {
    const auto shown =
        std::ranges::count_if(Object().Children(), [](const auto& row) { return row->IsActive(); });
    // Each row counts with one gap: three shown rows give 56 + 3 * 96 + 24 = 368, and none gives
    // 80. The rows object must stay a direct child of the card, whose size is set here.
    Object().Parent()->Get<RectTransform>()->size.y = kTop + float(shown) * (kRowHeight + kRowGap) + 24;
  }
};

void AddRow(AmuletPanelScript& script, const CardClass& card) {
  SceneObject& row = Ui::AddWell(*script.rows, card.nom, Place::TopBand(0, kRowHeight));
  Ui::AddIcon(row, "Picture", Place::Left(6, 0, 80, 80), card.iconCollection.id);
  Ui::AddHeading(row, "Name_Text", Place::TopLeft(92, 2, 300, 32), card.nom, Align::Left);
  Ui::AddLabel(row, "Rule_Text", Place::Fill(92, 32, 280, 4), card.description, Align::Left).size = 18;
  // The status and the button share the right end of the row, both centred 140 units from its
  // edge; the rule's text stops 280 units short to leave them room.
  Ui::AddCaption(row, "Status_Text", Place::Right(12, 0, 256, 80), "").color = Palette::kVermilion;
  Ui::AddPrimaryButton(row, "Use_Button", Place::Right(36, 0, 208, 56), "TextKeys.Amulet.Use",
                       [&script, name = card.nom] { script.Use(name); });
}

// The pips of each face, in a die of 120 units.
constexpr std::array<std::array<Vec2, 6>, 7> kPips{{
    {},
    {{{0, 0}}},
    {{{-30, 30}, {30, -30}}},
    {{{-30, 30}, {0, 0}, {30, -30}}},
    {{{-30, 30}, {30, 30}, {-30, -30}, {30, -30}}},
    {{{-30, 30}, {30, 30}, {0, 0}, {-30, -30}, {30, -30}}},
    {{{-30, 30}, {30, 30}, {-30, 0}, {30, 0}, {-30, -30}, {30, -30}}},
}};

void AddDie(SceneObject& card) {
  SceneObject& die =
      Ui::AddWell(card, "Die", Place::Left(40, 0, 120, 120), Palette::Tint(Palette::kPaper, 0.6f));
  for (size_t face = 0; face < kPips.size(); ++face) {
    SceneObject& side = Ui::AddGroup(die, fmt::format("Face{}", face));
    // Stops at the face's own count: the unused places in its row of kPips are zero and would
    // stack extra pips in the middle.
    for (size_t pip = 0; pip < face; ++pip) {
      const Place place{.anchoredPosition = kPips[face][pip], .size{24, 24}};
      Ui::AddIcon(side, fmt::format("Pip{}", pip), place, "board/disc").color =
          face == 1 ? Palette::kVermilion : Palette::kInk;
    }
  }
}

// What a roll for the Fortune amulet brought. It stays until it is closed, amulet or none left.
Ref<SceneObject> AddFortuneRoll(SceneObject& canvas) {
  const Ui::Dialog dialog = Ui::AddDialog(canvas, "FortuneRoll_Panel", {640, 240}, "Fortune");
  AddDie(dialog.card);
  Ui::AddHeading(dialog.card, "Face_Text", Place::TopLeft(192, 56, 400, 48), "", Align::Left);
  Ui::AddLabel(dialog.card, "Gain_Text", Place::TopLeft(192, 112, 400, 64), "", Align::Left);
  // The capture binds to the scene object itself, not to the local Dialog, so it still holds after
  // this function returns.
  Ui::AddCloseButton(dialog.card, [&panel = dialog.root] { panel.SetActive(false); });
  dialog.root.SetActive(false);
  return dialog.root;
}

}  // namespace

void BuildAmuletPanel(MatchScene& scene) {
  SceneObject& canvas = Ui::AddScreenCanvas(scene.root, "CanvasAmulets", Panels::kAmuletsOrder);
  auto& script = canvas.Add<AmuletPanelScript>();
  SceneObject& button = Ui::AddIconButton(
                            canvas, "Amulets_Button", Place::BottomLeft(16, 160, 72, 72), "icons/amulet",
                            [&script] { script.Open(); }, Palette::kGold)
                            .Object();
  Ui::EaseIn(button).SetActive(false);
  scene.ui.amuletPlayerButton = button;

  // The height of 0 is replaced by FitsRows.
  const Ui::Dialog dialog = Ui::AddDialog(canvas, "Amulets_Panel", {960, 0}, "TextKeys.Amulet.Title");
  script.panel = dialog.root;
  // Must be set before the loop below, as AddRow adds its row to script.rows.
  script.rows = Ui::AddColumn(dialog.card, "Rows", Place::Fill(24, kTop, 24, 24), kRowGap);
  script.rows->Add<FitsRows>();
  for (const AmuletRule& rule : AmuletRule::All())
    AddRow(script, *scene.game.CardsNamed(std::string(rule.name)).at(0));
  Ui::AddCloseButton(dialog.card, [&panel = dialog.root] { panel.SetActive(false); });
  dialog.root.SetActive(false);
  script.fortuneRoll = AddFortuneRoll(canvas);
}
