#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Check/Abuse.h"
#include "Check/AbuseLobby.h"
#include "Check/Bench.h"
#include "Check/Listen.h"
#include "Check/Load.h"
#include "Check/Soak.h"
#include "Check/Tour.h"
#include "Check/Tour/Chapters.h"
#include "Platform/Text/Localization.h"

namespace {

using Run = std::function<int()>;

template <class Table, class Name>
CLI::IsMember OneOf(const Table& table, Name name) {
  std::vector<std::string> names;
  for (const auto& row : table) names.emplace_back(row.*name);
  return CLI::IsMember(names);
}

Run DefineSoak(CLI::App& command) {
  const auto options = std::make_shared<SoakOptions>();
  command.add_option("--mode", options->mode)->required()->check(CLI::IsMember(SoakModeNames()));
  command.add_option("--matches", options->matches)->check(CLI::PositiveNumber);
  command.add_option("--seed", options->seed, "Match i is played from this seed plus i");
  command.add_option("--threads", options->threads, "0 for every core")->check(CLI::NonNegativeNumber);
  command.add_flag("--tally", options->tally, "Print what the matches came to");
  command.add_flag("--progress", options->progress, "Print each match's seed and time as it ends");
  return [options] { return RunSoak(*options) ? EXIT_SUCCESS : EXIT_FAILURE; };
}

Run DefineTour(CLI::App& command) {
  const auto options = std::make_shared<TourOptions>();
  const auto setSize = [options](std::pair<int, int> size) { options->size = {size.first, size.second}; };
  command.add_option("--out", options->out, "The folder for the pictures")->required();
  command.add_option("--language", options->language)->check(OneOf(kLanguages, &Language::code));
  command.add_option_function<std::pair<int, int>>("--size", setSize, "The window, in pixels")
      ->delimiter('x')
      ->type_name("WxH")
      ->check(CLI::Range(320, 4096));
  command.add_option("--only", options->only, "Play these chapters")->check(OneOf(kChapters, &Chapter::name));
  return [options] { return RunTour(*options); };
}

Run DefineBench(CLI::App&) {
  return RunBench;
}

Run DefineListen(CLI::App& command) {
  const auto file = std::make_shared<std::filesystem::path>();
  command.add_option("--out", *file, "The WAV file to write")->required();
  return [file] { return RunListen(*file); };
}

Run DefineLoad(CLI::App& command) {
  const auto rooms = std::make_shared<int>(100);
  command.add_option("--rooms", *rooms, "How many rooms of five")->check(CLI::PositiveNumber);
  return [rooms] { return RunLoad(*rooms); };
}

Run DefineAbuse(CLI::App& command) {
  const auto only = std::make_shared<std::string>();
  command.add_option("--only", *only, "Only the floods of the accounts or of the lobby")
      ->check(CLI::IsMember({"accounts", "lobby"}));
  return [only] {
    const int accounts = *only == "lobby" ? 0 : RunAbuse();
    const int lobby = *only == "accounts" ? 0 : RunLobbyAbuse();
    return std::max(accounts, lobby);
  };
}

struct Command {
  const char* name;
  const char* summary;
  Run (*define)(CLI::App&);
};

constexpr Command kCommands[] = {
    {"soak", "Play whole matches headless", DefineSoak},
    {"tour", "Write a picture of every screen and report its problems", DefineTour},
    {"bench", "Measure speed and memory", DefineBench},
    {"listen", "Render the sound of a match and check its levels", DefineListen},
    {"load", "Fill a local server with rooms and measure it", DefineLoad},
    {"abuse", "Try to wear a local server down as a stranger could, and measure what got through",
     DefineAbuse},
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App arguments("Checks Varnelo by playing it.", "varnelo-check");
  arguments.require_subcommand(1);
  std::map<const CLI::App*, Run> runs;
  for (const auto& [name, summary, define] : kCommands) {
    CLI::App* command = arguments.add_subcommand(name, summary);
    runs[command] = define(*command);
  }
  CLI11_PARSE(arguments, argc, argv);

  try {
    return runs.at(arguments.get_subcommands().front())();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "varnelo-check: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
