#include "Check/Bench.h"
#include "Check/BoardViewer.h"
#include "Check/Screen.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/PlateauManager.h"

namespace {

constexpr int kFramesAlongTheRoad = 400;

struct DragTimes {
  std::vector<double> updates, frames;
};

DragTimes DragAlongTheRoad(Sandbox& game, Screen& screen, bool effects) {
  CameraNewControlsScript& camera = *CameraNewControlsScript::ccs;
  if (camera.hdGraphics != effects) camera.SetEnhancedGraphics();
  BoardViewer::Visit(0);
  game.Run(3);
  DragTimes times;
  for (int frame = 0; frame < kFramesAlongTheRoad; ++frame) {
    times.updates.push_back(Bench::Milliseconds([&] {
      BoardViewer::Visit(PlateauManager::kLastStation * float(frame) / kFramesAlongTheRoad);
      game.Step();
    }));
    times.frames.push_back(Bench::Milliseconds([&] { screen.Draw(); }));
  }
  return times;
}

}  // namespace

void Bench::MeasureBoard(std::vector<std::string>& errors) {
  Sandbox game;
  Screen screen;
  Report("match_load_ms", Milliseconds([&] {
           BoardViewer::Load(game);
           game.Step();
           screen.Draw();
         }));
  BoardViewer::AwaitTurn(game);
  const DragTimes plain = DragAlongTheRoad(game, screen, false);
  Report("update_ms", Median(plain.updates));
  Report("board_frame_ms", Median(plain.frames));
  Report("board_frame_effects_ms", Median(DragAlongTheRoad(game, screen, true).frames));
  Report("rss_mb", ResidentMegabytes());
  errors = game.errors;
}
