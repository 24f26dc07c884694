/*
 * Starts the game: reads the command line, opens the world from the settings file, loads the first
 * scene and runs the application until it returns. A failure in any of the last three steps is
 * logged, printed and turned into a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Backend/Window/Application.h"
#include "Launch/Launch.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/World.h"

int main(int argc, char** argv) {
  CLI::App arguments("Varnelo: a quiet journey along an old road.", "varnelo");
  std::string settingsFile;
  arguments.set_version_flag("--version", fmt::format("Varnelo {}", Device::Version()));
  arguments.add_option("--settings", settingsFile, "A JSON file of addresses, ids and credentials")
      ->type_name("FILE");
  CLI11_PARSE(arguments, argc, argv);

  try {
    const std::unique_ptr<World> world = OpenGameWorld(settingsFile);
    // Declared after the world, so it is destroyed first.
    Application application(*world);
    world->LoadScene("splash");
    application.Run();
  } catch (const std::exception& failure) {
    Log::Debug("Stopped: {}", failure.what());
    fmt::print(stderr, "varnelo: {}\n", failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
