/*
 * Travels along the board and stops at chosen stations for a picture from the wide or the close
 * view, once for each direction of the road. The stops are tables in order of station; Walk loads
 * the board, waits for a turn and visits them one by one. No move is played for the human, and
 * GatherAt sets the travellers down by hand where a day has to begin.
 */
#include <span>

#include "Check/BoardViewer.h"
#include "Check/Tour.h"
#include "Check/Tour/Chapters.h"
#include "Scripts/Class/PlayerClass.h"
#include "Scripts/Class/StationClass.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

struct Stop {
  const char* name;
  // A fraction lies between two stations: 13.9 is just short of the inn at 14.
  float station;
  bool close = false;
  bool morning = false;  // the travellers stand at the inn there, as when a day begins
};

constexpr Stop kStops[] = {
    {"first-inn", 0},
    {"shore", 4},
    {"shore-close", 6, true},
    {"day-ends", 13.9f},
    {"day-begins", 14, false, true},
    {"fields", 20},
    {"fields-close", 23, true},
    {"pass", 30},
    {"pass-close", 36, true},
    {"pass-ends", 39},
    {"lake", 46},
    {"lake-close", 50, true},
    {"last-inn", 54},
};

constexpr Stop kReversedStops[] = {
    {"first-inn", 0}, {"lake-close", 2, true}, {"pass", 22},
    {"fields", 35},   {"inn-close", 40, true}, {"last-inn", 54},
};

// As the last arrival of a day leaves them: every traveller on a slot of the inn, facing the road.
void GatherAt(int inn) {
  const Ref<StationClass> station = PlateauManager::pm->FindStationByID(inn);
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->players) {
    // Off the old station first, or the traveller would be counted at two at once.
    if (player->stationActuelle) player->stationActuelle->RetirerUnOccupant(player);
    station->occupants.push_back(player);
    player->stationActuelle = station;
    player->idStationOccupied = inn;
    // Taken after push_back, so slots count from 1.
    const int slot = int(station->occupants.size());
    player->StandOn(*station->StandPoint(slot));
    station->PaintSlot(slot, true);
  }
}

void Walk(Tour& tour, std::span<const Stop> stops, bool reversed) {
  BoardViewer::Load(tour, {.reversed = reversed});
  tour.Step();
  BoardViewer::AwaitTurn(tour);
  for (const Stop& stop : stops) {
    // Done before the picture, and nothing here sends the travellers back for the later stops.
    if (stop.morning) GatherAt(int(stop.station));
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
