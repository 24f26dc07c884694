#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "Backend/Net/CurlHttp.h"
#include "Backend/Net/CurlMail.h"
#include "Backend/Net/EnetTransport.h"
#include "Backend/Storage/KeyringStore.h"
#include "Backend/Window/Application.h"
#include "Check/Online/RobotSeat.h"
#include "Platform/Core/Log.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/World.h"
#include "Platform/Storage/Content.h"
#include "Platform/Storage/Settings.h"
#include "Scenes/Scenes.h"

namespace {

void ProvideServices(const Settings& settings) {
  Provide<ProtectedStore>(std::make_unique<KeyringStore>());
  Provide(MakeCurlHttp());
  Provide(MakeCurlMail());
  Provide(std::make_unique<RoomClient>(MakeEnetClient(settings.Text("rooms.address"))));
}

std::unique_ptr<World> OpenWorld(const std::string& settingsFile) {
  const Folders folders = Folders::ForUser();
  Log::Open(folders.state / "varnelo.log");
  Log::Debug("Varnelo {}", Device::Version());
  RequireWholeContent(folders.content);

  auto world = std::make_unique<World>(folders, std::random_device()());
  if (!settingsFile.empty()) Service<Settings>().Override(settingsFile);
  ProvideServices(Service<Settings>());
  SetUpGame(*world);
  return world;
}

void Play(const std::string& settingsFile) {
  const std::unique_ptr<World> world = OpenWorld(settingsFile);
  Application application(*world);
  world->LoadScene("splash");
  application.Run();
}

// The whole game, its window and its connections, played by the check's robot frame by frame. The check runs
// a dozen matches of these at once on one machine, so each keeps to the smallest window that a player may
// have and draws ten frames a second, as a slow device would.
void PlayAsRobot(const std::string& settingsFile, const RobotSeat& seat) {
  constexpr glm::ivec2 kWindow{640, 360};
  constexpr int kFrameRate = 10;
  Sandbox game(OpenWorld(settingsFile), seat.seed);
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
  CLI::App arguments("Varnelo: a quiet journey along an old road.", "varnelo");
  std::string settingsFile;
  std::string robotSeat;
  arguments.set_version_flag("--version", fmt::format("Varnelo {}", Device::Version()));
  arguments.add_option("--settings", settingsFile, "A JSON file of addresses, ids and credentials")
      ->type_name("FILE");
  // Only the check's soak of whole processes asks for this.
  arguments.add_option("--check-robot-seat", robotSeat)->group("");
  CLI11_PARSE(arguments, argc, argv);

  try {
    robotSeat.empty() ? Play(settingsFile) : PlayAsRobot(settingsFile, ParseRobotSeat(robotSeat));
  } catch (const std::exception& failure) {
    Log::Debug("Stopped: {}", failure.what());
    fmt::print(stderr, "varnelo: {}\n", failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
