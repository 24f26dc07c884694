/*
 * Adds the turn timer and gives it two clocks of the same make, one on the player's portrait and
 * one over the collection panel.
 */
#include "Scenes/Match/MatchScene.h"
#include "Scenes/Widgets/Widgets.h"
#include "Scripts/_Game/TimerScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

Text& AddClock(SceneObject& parent, const Place& place) {
  SceneObject& plate = Ui::AddPlate(parent, "Timer_Panel", place);
  Ui::AddIcon(plate, "Icon", Place::Left(8, 0, 28, 28), "icons/hourglass");
  return Ui::AddNumber(plate, "Timer_Text", Place::Fill(36, 6, 8, 6), "0:00");
}

}  // namespace

void BuildTurnTimer(MatchScene& scene) {
  TimerScript& timer = scene.root.AddChild("Timer").Add<TimerScript>();
  timer.timerText = AddClock(*scene.ui.portraitJoueur_Panel, Place::TopLeft(248, 64, 120, 40));
  // Both panels, and the collection's child "Background_Image", are dereferenced here and must be
  // built first.
  timer.timerCollectionText =
      AddClock(*scene.ui.collection_Panel->Find("Background_Image"), Place::Top(0, -20, 116, 40));
}
