/*
 * Puts the pause, view and save buttons in the top right corner of the HUD. The view and save
 * buttons each carry a condition that decides when they can be used, so nothing here switches them
 * by hand.
 */
#include "Platform/Animation/Animator.h"
#include "Scenes/Match/Board/Board.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Interface/EnabledWhileScript.h"
#include "Scripts/_SaveState/SaveManager.h"

using namespace Ui;

namespace {

// Counted from the right edge.
Place Slot(int index) {
  // Buttons of 56 stand 8 apart: slot 2 begins 12 + 128 = 140 from the edge.
  return Place::TopRight(12 + 64.f * float(index), 14, 56, 56);
}

// The guide opens these views one by one, each with its lesson.
void AddViewButton(MatchScene& scene, Name name, int slot, Name icon, void (UIManager::*open)(),
                   bool CameraNewControlsScript::* lessonBefore) {
  Button& button =
      AddIconButton(*scene.ui.canvas_UI, name, Slot(slot), icon, [&ui = scene.ui, open] { (ui.*open)(); });
  button.sound = {"fx/page"};
  // During the tutorial the button waits for its lessonBefore flag; outside it the flag doesn't
  // matter. The member pointer is read at each check, so a later change counts.
  button.Object().Add<EnabledWhileScript>(
      [camera = scene.camera, lessonBefore] { return (*camera).*lessonBefore || !UIManager::InTutorial(); });
}

bool CanSave() {
  // IsChoosing comes first, so the mover is not looked up at any other stage of the turn.
  const TurnRecord& turn = PlayerManager::pmscript->turn;
  return turn.IsChoosing() && !turn.Mover()->isIA;
}

void AddSaveButton(UIManager& ui) {
  SceneObject& note = AddPlate(*ui.canvas_UI, "Saved_Panel", Place::TopRight(12, 80, 356, 112));
  Text& words = AddLabel(note, "Text", Place::Fill(16, 8, 16, 8), "TextKeys.Hud.Saved");
  words.size = 18;
  auto& group = note.Add<CanvasGroup>();
  group.alpha = 0;
  auto& animator = note.Add<Animator>();
  // Over 5 s, 20 * t reaches 1 at t = 0.05: a quarter second to fade in, and the same to fade out.
  animator.Clip("Show", 5, [&group](float t) { group.alpha = Clamp01(20 * std::min(t, 1 - t)); });

  const Action save = [&words, &animator] {
    // The words are set before the trigger, so that a failed save never flashes the message of a
    // successful one.
    SetWords(words, SaveManager::sm->SaveGame() ? "TextKeys.Hud.Saved" : "TextKeys.Hud.NotSaved");
    animator.SetTrigger("Show");
  };
  ui.SaveGameButton = AddIconButton(*ui.canvas_UI, "Save_Button", Slot(4), "icons/save", save).Object();
  ui.SaveGameButton->Add<EnabledWhileScript>(CanSave);
}

}  // namespace

void Board::AddHudButtons(MatchScene& scene) {
  UIManager& ui = scene.ui;
  AddIconButton(*ui.canvas_UI, "Pause_Button", Slot(0), "icons/menu", [&ui] { ui.ShowSettingsMenuPanel(); });
  AddViewButton(scene, "Objectives_Button", 2, "icons/objectives", &UIManager::OpenLeaderboardAchievement,
                &CameraNewControlsScript::tutoRelaisDone);
  AddViewButton(scene, "Collection_Button", 3, "icons/collection", &UIManager::OpenCollection,
                &CameraNewControlsScript::tutoShopDone);
  AddSaveButton(ui);
}
