#include <span>

#include "Check/BoardViewer.h"
#include "Check/Tour.h"
#include "Check/Tour/Chapters.h"
#include "Scripts/_Game/CameraNewControlsScript.h"

namespace {

struct Stop {
  const char* name;
  float station;
  bool close = false;
};

constexpr Stop kStops[] = {
    {"first-inn", 0},           {"shore", 4},       {"shore-close", 6, true},
    {"day-ends", 13.9f},        {"day-begins", 14}, {"fields", 20},
    {"fields-close", 23, true}, {"pass", 30},       {"pass-close", 36, true},
    {"pass-ends", 39},          {"lake", 46},       {"lake-close", 50, true},
    {"last-inn", 54},
};

constexpr Stop kReversedStops[] = {
    {"first-inn", 0}, {"lake-close", 2, true}, {"pass", 22},
    {"fields", 35},   {"inn-close", 40, true}, {"last-inn", 54},
};

void Walk(Tour& tour, std::span<const Stop> stops, bool reversed) {
  BoardViewer::Load(tour, {.reversed = reversed});
  tour.Step();
  BoardViewer::AwaitTurn(tour);
  for (const Stop& stop : stops) {
    BoardViewer::Visit(stop.station);
    stop.close ? CameraNewControlsScript::ccs->ZoomMax() : CameraNewControlsScript::ccs->ZoomMin();
    tour.Shot(stop.name, 4);
  }
}

}  // namespace

void TourRoad(Tour& tour) {
  Walk(tour, kStops, false);
}

void TourReversedRoad(Tour& tour) {
  Walk(tour, kReversedStops, true);
}
