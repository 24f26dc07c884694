/*
 * Creates the HUD canvas, which needs scene.camera to be set already, and lets the Board builders
 * fill it; the map comes before the messages, because the turn prompt follows the map panel's
 * flag.
 */
#include "Scenes/Match/Board/Board.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/UIManager.h"

SceneObject& Board::Hidden(SceneObject& element) {
  element.SetActive(false);
  return element;
}

Ui::Action Board::Closing(SceneObject& panel) {
  return [&panel] { panel.SetActive(false); };
}

void BuildBoardInterface(MatchScene& scene) {
  scene.ui.canvas_UI = Ui::AddScreenCanvas(scene.root, "Canvas_UI", Board::kHudOrder);
  scene.camera->canvasMainCamera.push_back(scene.ui.canvas_UI);
  Board::AddJourneyMap(scene);
  Board::AddMessages(scene);
  Board::AddPortrait(scene);
  Board::AddStationHelp(scene);
  Board::AddHudButtons(scene);
  Board::AddOverlays(scene);
}
