/*
 * Explains the stations in three ways: a question mark beside each station, one page per kind of
 * station that those marks open, and a how-to-play page with a legend. AddStationHelp goes through
 * kStationTopics, builds the page for a kind and links it to the stations of that kind, so the
 * stations must already be in scene.plateau. AddStationPage is shared with the tutorial, which
 * puts its own buttons on the page it returns.
 */
#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Renderer.h"
#include "Scenes/Match/Board/Board.h"
#include "Scripts/_Game/HelpBoxScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/StationTopic.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Interface/IfIsTutorialShowItScript.h"
#include "Scripts/_Scenery/Motions.h"

using namespace Ui;

namespace {

// In front of the road, clear of the station's own tap target.
constexpr Vec3 kHelpBoxPlace{2.3f, 0.7f, -3.4f};

// The box is hidden as a whole, while the tag, collider and picture sit on the bubble inside it.
// The intro scales that bubble from 0.2 to 1, running slightly past 1 before it settles, and
// leaves the box's own scale alone. The script comes back without a popup, which the caller has to
// set.
HelpBoxScript& AddHelpBox(StationClass& station) {
  SceneObject& box = Board::Hidden(station.Object().AddChild("HelpBox", kHelpBoxPlace));
  SceneObject& bubble = box.AddChild("Bubble");
  bubble.tag = "Helpbox";
  bubble.Add<SphereCollider>(0.7f);
  bubble.Add<SpriteRenderer>(Picture{"board/question"}, Vec2(1.15f)).alwaysOnTop = true;
  bubble.Add<LookAtCamera>();
  box.Add<Animator>().Intro(
      0.35f, [&bubble](float t) { bubble.SetLocalScale(0.2f + 0.8f * Eased(Ease::OutBack, t)); });
  station.helpbox = box;
  return box.Add<HelpBoxScript>();
}

// The stations of one kind share one page.
void AddHelpBoxes(MatchScene& scene, SceneObject& canvas, const StationTopic& kind) {
  const Dialog page =
      Board::AddStationPage(canvas, fmt::format("Help_{}_Panel", kind.name), kind, kind.TextKey("Help"));
  // Starts without an action, because the boxes that it must close are only made in the loop
  // below.
  Button& close = AddCloseButton(page.card, {});
  for (const Ref<StationClass>& station : scene.plateau.stations) {
    // Compares addresses, so `kind` must be the element of kStationTopics itself and not a copy.
    if (TopicOf(*station) != &kind) continue;
    HelpBoxScript& box = AddHelpBox(*station);
    box.popup = page.root;
    // The page does not know which station opened it, so its cross tells the box of each station
    // of this kind to hide the popup. The capture refers to the script itself, not to the loop's
    // variable, and so stays valid afterwards.
    close.onClick.Add([&box] { box.HidePopUp(); });
  }
}

// Three entries of 344 with two gaps of 8 fill the 1048 of the grid, and three rows of 112 with
// the same gaps fill its 352. A tenth kind would need a taller grid.
void AddLegendEntry(SceneObject& grid, const StationTopic& kind) {
  SceneObject& entry = AddWell(grid, kind.name, Place::Size(344, 112));
  AddIcon(entry, "Icon", Place::Left(10, 0, 72, 72), kind.Icon());
  AddHeading(entry, "Name", Place::TopLeft(92, 8, 244, 32), kind.TextKey("Name"), Align::Left).size = 24;
  AddLabel(entry, "Summary", Place::Fill(92, 40, 8, 8), kind.TextKey("Summary"), Align::Left).size = 18;
}

// The buttons along the top of the board carry no words of their own.
void AddButtonLegend(SceneObject& card) {
  const struct {
    const char *name, *icon, *words;
  } buttons[] = {{"Save", "icons/save", "TextKeys.Hud.Save"},
                 {"Collection", "icons/collection", "TextKeys.Hud.Collection"},
                 {"Objectives", "icons/objectives", "TextKeys.Objectives.Title"}};
  SceneObject& row = AddRow(card, "Buttons", Place::Top(0, 512, 1048, 48), 8);
  for (const auto& [name, icon, words] : buttons) {
    SceneObject& entry = AddGroup(row, name, Place::Size(344, 48));
    // The disc and the icon share the centre 46, which is also the centre of the station icons
    // above, and the words start at 92 as they do there. The two lists thus read as one table.
    AddIcon(entry, "Disc", Place::Left(22, 0, 48, 48), "board/disc").color = Palette::kIndigo;
    AddIcon(entry, "Icon", Place::Left(31, 0, 30, 30), icon);
    AddLabel(entry, "Text", Place::Fill(92, 0, 8, 0), words, Align::Left).size = 18;
  }
}

void AddHowToPlay(UIManager& ui, SceneObject& canvas) {
  const Dialog page = AddDialog(canvas, "HowToPlay_Panel", {1112, 640}, "TextKeys.Hud.HowToPlay");
  AddLabel(page.card, "Rules", Place::TopBand(52, 100, 48), "TextKeys.Hud.Rules");
  SceneObject& grid = AddGrid(page.card, "Stations", Place::Top(0, 152, 1048, 352), 3);
  for (const StationTopic& kind : kStationTopics) AddLegendEntry(grid, kind);
  AddButtonLegend(page.card);
  AddCaption(page.card, "Controls", Place::BottomBand(24, 52, 48), "TextKeys.Hud.Controls");
  // Unlike the station pages, this one is not switched off with Hidden but shown through the
  // "isShow" state.
  ShowWhile(page.root, "isShow", Motion::Fade);

  // The help button and the page's cross share this action, so ShowHelpBox has to work in both
  // directions.
  const Action flip = [&ui, &panel = page.root] { ui.ShowHelpBox(panel); };
  AddCloseButton(page.card, flip);
  // In the tutorial a halo shines behind the button until it has been tried.
  auto& halo = AddIcon(*ui.canvas_UI, "Help_Halo", Place::TopRight(68, 6, 72, 72), "board/halo")
                   .Object()
                   .Add<IfIsTutorialShowItScript>();
  AddIconButton(*ui.canvas_UI, "Help_Button", Place::TopRight(76, 14, 56, 56), "icons/help", flip)
      .onClick.Add([&halo] {
        // Runs beside `flip` on each click; repeating it changes nothing more, as the image is
        // already off.
        halo.SetIsCliked();
        halo.myImage->SetEnabled(false);
      });
}

}  // namespace

// The page is hidden before it is returned, and callers may still add to its card. The text starts
// at 216, which is 28 past the icon's right edge at 36 + 152.
Dialog Board::AddStationPage(SceneObject& canvas, Name name, const StationTopic& kind, Name textKey) {
  const Dialog page = AddDialog(canvas, name, {720, 320}, kind.TextKey("Name"));
  AddIcon(page.card, "Icon", Place::Left(36, -10, 152, 152), kind.Icon());
  AddLabel(page.card, "Text", Place::Fill(216, 56, 36, 28), textKey, Align::Left).size = 22;
  Hidden(page.root);
  return page;
}

// The canvas has its own order, so the pages are sorted apart from the board's other screens.
void Board::AddStationHelp(MatchScene& scene) {
  SceneObject& canvas = AddScreenCanvas(scene.root, "HelpCanvas", kHelpOrder);
  for (const StationTopic& kind : kStationTopics) AddHelpBoxes(scene, canvas, kind);
  AddHowToPlay(scene.ui, canvas);
}
