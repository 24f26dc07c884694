#include "Check/Listen.h"

#include <fmt/format.h>

#include "Backend/Audio/AudioOutput.h"
#include "Check/Robot/MenuPath.h"
#include "Check/Robot/Referee.h"
#include "Check/Robot/Robot.h"
#include "Platform/Scene/Time.h"
#include "Scripts/_Game/GameManager.h"

namespace {

constexpr float kInaudible = 0.002f;
constexpr float kLongestSilence = 5;

// A scene change is silent on purpose.
bool IsLoading() {
  return !GameManager::gm || GameManager::gm->loadingPanel->IsActive();
}

}  // namespace

int RunListen(const std::filesystem::path& file) {
  Sandbox game;
  AudioOutput output(file);
  float peak = 0;
  float silence = 0;
  float longest = 0;
  game.stepper = [&] {
    game.GetWorld().Step(Sandbox::kFrame);
    const float level = output.Record(Sandbox::kFrame);
    peak = std::max(peak, level);
    silence = level > kInaudible || IsLoading() ? 0 : silence + Sandbox::kFrame;
    longest = std::max(longest, silence);
  };
  const Referee referee(game);
  Robot robot(game, 1);
  OpenMenu(game);
  game.Run(5);
  const float menuPeak = peak;
  EnterMatch(robot.hand, {.computers = 3});
  robot.PlayToPodium();
  game.Run(15);
  fmt::print("seconds {:.0f}\nmenu_peak {:.2f}\npeak {:.2f}\nlongest_silence_s {:.1f}\n", Time::RealNow(),
             menuPeak, peak, longest);
  return menuPeak > kInaudible && peak <= 1 && longest <= kLongestSilence ? EXIT_SUCCESS : EXIT_FAILURE;
}
