/*
 * Builds pieces that several panels share: a tappable medal carrying its caption, an enlarged
 * picture that opens over a view, and a round stand mesh. The medal hands itself to a callback,
 * and the enlarged picture follows the view's "isZoomed" flag.
 */
#include "Scenes/Match/Panels/Panels.h"

#include "Scenes/Models/Inks.h"
#include "Scenes/Models/MeshBuilder.h"
#include "Scripts/_Game/CardCaption.h"

namespace Panels {

SceneObject& AddMedal(SceneObject& parent, Ui::Name name, const Place& place, const Contest& contest,
                      std::function<void(SceneObject&)> zoom) {
  SceneObject& medal = Ui::AddIcon(parent, name, place, contest.medal).Object();
  CardCaption& caption = medal.Add<CardCaption>();
  caption.title = contest.titleKey;
  caption.rulesKey = contest.ruleKey;
  Ui::MakeButton(medal, [&medal, zoom] { zoom(medal); });
  return medal;
}

void AddZoom(SceneObject& view, Ui::Name name, Ui::Action close) {
  const Ui::Dialog frame = Ui::AddDialog(view, std::string(name) + "_Frame", {480, 520});
  // The negative margin stretches the frame 400 units past the view on each side, so "Away_Button"
  // also catches taps outside it.
  frame.root.Get<RectTransform>()->Set(Place::Fill(-400));
  Ui::AddHitArea(frame.root, "Away_Button", Place::Fill(), close);
  // Moved from the card to the root, the button must then be found and placed there: (226, 246) is
  // near the corner of the 480 by 520 card, whose half size is (240, 260).
  Ui::AddCloseButton(frame.card, close).Object().SetParent(frame.root, false);
  frame.root.Find<RectTransform>("Close_Button")->Set(Place::At(226, 246, 56, 56));

  SceneObject& zoom = Ui::AddIcon(view, name, Place::At(0, 96, 264, 264), "").Object();
  Ui::AddTitle(zoom, "Title", Place::Bottom(0, -56, 416, 48), "");
  Ui::AddLabel(zoom, "Text", Place::Bottom(0, -196, 416, 132), "").size = 22;
  Ui::ShowWhile(zoom, "isZoomed");
  Ui::ShowWhile(zoom, "isZoomed", frame.root, Ui::Motion::Fade);
}

void AddPlinth(SceneObject& parent) {
  AddModel(parent, "Plinth", DrawnMesh("stage/plinth", [](MeshBuilder m) {
             // Each layer starts where the last one ends: -0.16 + 0.07 = -0.09, then -0.09 + 0.08
             // = -0.01, then -0.01 + 0.01 = 0, the origin.
             m.Up(-0.16f).Ink(Palette::kTimber).Cone(0.7f, 0.68f, 0.07f, 20);
             m.Up(-0.09f).Ink(Palette::kVermilion).Cylinder(0.64f, 0.08f, 20);
             m.Up(-0.01f).Ink(Palette::kStraw).Cylinder(0.58f, 0.01f, 20);
           }));
}

}  // namespace Panels
