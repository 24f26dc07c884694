/*
 * Plays the chosen chapters one after another, each in a new Tour, and adds their shots and
 * problems up into the exit status. Shot lets the game run, saves the picture, then looks for
 * faults in it. Faults, missing keys and errors all pass through Problem, whose set counts a text
 * once per chapter however often it is collected.
 */
#include "Check/Tour.h"

#include <fmt/format.h>

#include <algorithm>

#include "Check/LayoutFaults.h"
#include "Check/Tour/Chapters.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/Localization.h"

namespace {

// A chapter that throws counts as a problem and the next one still plays. Collecting comes after
// the catch, so what went wrong since the last shot is reported either way.
void Play(const Chapter& chapter, Tour& tour) {
  try {
    chapter.play(tour);
  } catch (const std::exception& failure) {
    tour.Problem(fmt::format("stopped: {}", failure.what()));
  }
  tour.CollectProblems();
}

}  // namespace

Tour::Tour(const TourOptions& options, std::string_view chapter)
    : options_(options), chapter_(chapter), screen_(options.size) {
  SetUpWorld();
  onLaunch = [this](World&) { SetUpWorld(); };
}

void Tour::SetUpWorld() {
  screen_.Attach();
  Prefs::SetString("Language", options_.language);
  Service<Localization>().SetLanguage(options_.language);
}

void Tour::Shot(std::string_view name, float seconds) {
  Run(seconds);
  // The number rises before use, so the first shot is 01 and shots that share a name keep separate
  // files.
  const auto file = options_.out / fmt::format("{}-{:02}-{}.png", chapter_, ++shots_, name);
  screen_.Save(file);
  fmt::print("{}\n", file.string());
  for (const std::string& fault : FindLayoutFaults(screen_.Assets()))
    Problem(fmt::format("{}: {}", name, fault));
  CollectProblems();
}

void Tour::Problem(const std::string& text) {
  if (problems_.insert(text).second) fmt::print("  problem in {}: {}\n", chapter_, text);
}

void Tour::CollectProblems() {
  for (const std::string& problem : screen_.TakeProblems()) Problem(problem);
  for (const std::string& key : Service<Localization>().MissingKeys()) Problem("missing key: " + key);
  for (const std::string& error : errors) Problem("error: " + error);
}

int RunTour(const TourOptions& options) {
  int screens = 0;
  int problems = 0;
  for (const Chapter& chapter : kChapters) {
    if (!options.only.empty() && std::ranges::find(options.only, chapter.name) == options.only.end())
      continue;
    Tour tour(options, chapter.name);
    Play(chapter, tour);
    screens += tour.ShotCount();
    problems += tour.ProblemCount();
  }
  fmt::print("{} screens, {} problems\n", screens, problems);
  // No screens is a failure too, as when `only` names no known chapter.
  return screens > 0 && problems == 0 ? 0 : 1;
}
