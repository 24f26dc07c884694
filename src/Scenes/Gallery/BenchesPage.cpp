/*
 * Sets up three small benches on one gallery page: a host on the stage, a card that hands two
 * buttons and a label to its script, and a card whose button calls a snapshot script. The host
 * stands in the world, while the cards lie on the page's panel.
 */
#include "SceneTests/Delegates/DelegatesScript.h"
#include "SceneTests/SnapshotTestScript.h"
#include "SceneTests/TestAnimation.h"
#include "Scenes/Gallery/Gallery.h"
#include "Scenes/Match/Stage/Stage.h"

namespace {

void AddTalker(GalleryPage page) {
  Ui::AddBanner(page.panel, "Puppet", Place::TopLeft(60, 0, 440, 64), "TextKeys.Gallery.Puppet");
  SceneObject& host =
      Stage::AddHost(page.stage.AddChild("Set", {0, 0, -10}), "Cook", "cook", {-330, -360}, 560);
  host.Add<TestAnimation>().time = 5;
}

void AddConfirmation(SceneObject& card) {
  Ui::AddHeading(card, "Title", Place::TopBand(24, 40, 32), "TextKeys.Gallery.Confirmation");
  DelegatesScript& script = card.Add<DelegatesScript>();
  SceneObject& box = Ui::AddWell(card, "Box", Place::BottomLeft(32, 32, 232, 68));
  script.okButton = Ui::AddButton(box, "Ok_Button", Place::Left(12, 0, 100, 48), "Ok");
  script.cancelButton = Ui::AddButton(box, "Cancel_Button", Place::Right(12, 0, 100, 48), "Cancel");
  script.label = Ui::AddLabel(card, "Result", Place::BottomRight(32, 32, 320, 68), "");
}

void AddSnapshot(SceneObject& card) {
  SnapshotTestScript& script = card.Add<SnapshotTestScript>();
  Ui::AddIcon(Ui::AddWell(card, "Frame", Place::Fill(32, 32, 32, 104)), "Snapshot_Image", Place::Fill(8), "");
  // The action holds the script by reference, which works because script and button belong to the
  // same card and go together.
  Ui::AddButton(
      card, "Snapshot_Button", Place::Bottom(0, 32, 380, 56), "TextKeys.Gallery.Snapshot",
      [&script] { script.TakeAPic(); }, "icons/gallery");
}

}  // namespace

void BuildBenchesPage(GalleryPage page) {
  AddTalker(page);
  // The cards share the right edge: heights of 176 and 416 leave a gap of 16 in the page's 608.
  AddConfirmation(Ui::AddCard(page.panel, "Confirmation", Place::TopRight(0, 0, 640, 176)));
  AddSnapshot(Ui::AddCard(page.panel, "Snapshot", Place::BottomRight(0, 0, 640, 416)));
}
