#include <ctime>

#include "Check/Bench.h"
#include "Check/Soak/OfflineMatch.h"

namespace {

constexpr int kWarmUpMatches = 3;  // these still make meshes that later matches share
constexpr int kMatches = 20;

}  // namespace

// Five travellers, one after another in the same world, each from the menu to the podium.
void Bench::MeasureMatches(std::vector<std::string>& errors) {
  OfflineMatch match(1);
  std::vector<double> seconds;
  double resident = 0;
  for (int played = -kWarmUpMatches; played < kMatches; ++played) {
    if (played == 0) resident = ResidentMegabytes();
    const std::clock_t start = std::clock();
    match.Enter({.computers = 4});
    match.robot.PlayToPodium();
    seconds.push_back(double(std::clock() - start) / CLOCKS_PER_SEC);
    match.game.log.clear();
  }
  Report("headless_match_cpu_s", Median(seconds));
  Report("rss_growth_mb", ResidentMegabytes() - resident);
  errors = match.game.errors;
}
