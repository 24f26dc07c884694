// varnelo-check-seat: the whole game, its window and its connections, played by the check's robot frame by
// frame, for the soak of whole processes. It is the game's own library with the robot on top; the game that
// players install carries none of it.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Backend/Window/Application.h"
#include "Check/Online/RobotSeat.h"
#include "Launch/Launch.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/World.h"

namespace {

// The check runs a dozen matches of these at once on one machine, so each keeps to the smallest window that
// a player may have and draws ten frames a second, as a slow device would.
void PlayAsRobot(const std::string& settingsFile, const RobotSeat& seat) {
  constexpr glm::ivec2 kWindow{640, 360};
  constexpr int kFrameRate = 10;
  Sandbox game(OpenGameWorld(settingsFile), seat.seed);
  game.frameSeconds = 1.f / kFrameRate;
  Service<Device>().screenSize = kWindow;
  Service<Device>().frameRateCap = kFrameRate;
  Application application(game.GetWorld());
  game.stepper = [&application] {
    if (application.IsDone()) throw std::runtime_error("the window was closed");
    application.Step();
  };
  PlayRobotSeat(game, seat);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App arguments("One seat of the check's soak of whole game processes.", "varnelo-check-seat");
  std::string settingsFile;
  std::string seat;
  arguments.add_option("--settings", settingsFile, "The game's settings file")->required();
  arguments.add_option("--seat", seat, "number,seed,humans,computers,friends,reversed,fd")->required();
  CLI11_PARSE(arguments, argc, argv);

  try {
    PlayAsRobot(settingsFile, ParseRobotSeat(seat));
  } catch (const std::exception& failure) {
    Log::Debug("Stopped: {}", failure.what());
    fmt::print(stderr, "varnelo-check-seat: {}\n", failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
