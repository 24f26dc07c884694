#pragma once

#include "Scenes/Match/MatchScene.h"
#include "Scenes/Widgets/Widgets.h"

struct StationTopic;

// The pieces of the board's view, which BuildBoardCamera, BuildBoardInterface and BuildTutorial put together.
namespace Board {

// Screen canvases, from back to front. Close-ups and their panels lie between the first two.
inline constexpr int kHudOrder = 0;
inline constexpr int kHelpOrder = 55;
inline constexpr int kGuideOrder = 60;
inline constexpr int kOverlayOrder = 80;
inline constexpr int kDialogOrder = 90;

void AddCursorAndEffects(MatchScene& scene);
void AddPortrait(MatchScene& scene);
void AddJourneyMap(MatchScene& scene);
void AddMessages(MatchScene& scene);
void AddHudButtons(MatchScene& scene);
void AddStationHelp(MatchScene& scene);
void AddOverlays(MatchScene& scene);
void AddPauseMenu(MatchScene& scene, SceneObject& canvas);
void AddGuideBoxes(MatchScene& scene);

// The page that explains a kind of station; hidden, and without a way to close it yet.
Ui::Dialog AddStationPage(SceneObject& canvas, Ui::Name name, const StationTopic& kind, Ui::Name textKey);
// Hides the element, and returns it.
SceneObject& Hidden(SceneObject& element);
Ui::Action Closing(SceneObject& panel);

}  // namespace Board
