#include "Check/Bench.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>

#include "Check/Sandbox.h"
#include "Check/Screen.h"

namespace Bench {

void Report(std::string_view name, double value) {
  fmt::print("{} {:.2f}\n", name, value);
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples.at(samples.size() / 2);
}

double ResidentMegabytes() {
  long mapped = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  return double(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace Bench

namespace {

// From the start of the process: the time that the loader has used so far counts too.
void MeasureFirstFrame(std::vector<std::string>& errors) {
  const double loading = 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
  std::optional<Sandbox> game;
  std::optional<Screen> screen;
  Bench::Report("first_frame_ms", loading + Bench::Milliseconds([&] {
                                    game.emplace();
                                    screen.emplace();
                                    game->GetWorld().LoadScene("splash");
                                    game->Step();
                                    screen->Draw();
                                  }));
  errors = game->errors;
}

// Each reports its rows and leaves the errors that its game logged.
constexpr std::array kMeasures{MeasureFirstFrame, Bench::MeasureBoard, Bench::MeasureGallery,
                               Bench::MeasureMatches};

}  // namespace

int RunBench() {
  bool failed = false;
  for (const auto measure : kMeasures) {
    std::vector<std::string> errors;
    try {
      measure(errors);
    } catch (const std::exception& failure) {
      errors.emplace_back(failure.what());
    }
    for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
    failed |= !errors.empty();
  }
  return failed ? 1 : 0;
}
