/*
 * Lays out the road of a match: the walkway, one group of stations per day and the stations
 * themselves with their slots, colliders, sounds and scenery. BuildRoad walks the days in order
 * and AddStation builds each stop from its content record. Stations are appended by growing id, so
 * a station's index in the board's list is also its id. The ends of the road are recorded last,
 * once for each direction of travel.
 */
#include <fmt/format.h>

#include "Platform/Physics/Collider.h"
#include "Platform/Physics/NavAgent.h"
#include "Platform/Render/Renderer.h"
#include "Scenes/Match/Content/MatchContent.h"
#include "Scenes/Match/MatchScene.h"
#include "Scenes/Match/RoadGeometry.h"
#include "Scenes/Models/Inks.h"
#include "Scenes/Models/MeshBuilder.h"
#include "Scenes/Models/Models.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlateauManager.h"

namespace {

// On the near side of the road, so that those who walk past go behind those who stand.
constexpr float kSlotDepth = -0.7f;

// The order matters, as it becomes Place1, Place2 and so on: an inn fills from the middle
// outwards. Inns are tested first, so the double flag does not change their five slots.
std::vector<float> SlotsAlongTheRoad(const StationClass& station) {
  if (station.IsInn()) return {0, -1.25f, 1.25f, -2.5f, 2.5f};
  if (station.doubleemplacement) return {-0.7f, 0.7f};
  return {0};
}

void AddSlots(const StationClass& station, std::string_view kind) {
  SceneObject& slots = station.Object().AddChild("Emplacement");
  for (const float x : SlotsAlongTheRoad(station)) {
    // The count is read before the child is added, so names start at Place1. AddStation looks up
    // Place2 by this name.
    SceneObject& place = slots.AddChild(fmt::format("Place{}", slots.ChildCount() + 1), {x, 0, kSlotDepth});
    Models::AddSlotMarker(place, kind);
    // A rotation in the world, not under the parent: stations turn with the road, yet those who
    // stand there all face the camera.
    place.AddChild("Place_Position").SetRotation(Euler(PlayerClass::kFacingTheCamera));
  }
}

// A little trestle on a second slot that this match does not use.
void DrawClosedSign(MeshBuilder m) {
  for (const MeshBuilder& side : m.BothSides()) {
    side.Ink(Palette::kTimber).Rod({-0.38f, 0, 0}, {0.34f, 0.62f, 0}, 0.045f);
  }
  m.At(0, 0.2f, -0.06f).Ink(Palette::kPlank).Box(0.86f, 0.22f, 0.05f);
}

AudioClip EntrySoundOf(const StationKind& kind) {
  // Panoramas share one sound whatever their slug.
  return {fmt::format("fx/enter-{}", kind.type == StationClass::Stations::Panorama ? "panorama" : kind.slug)};
}

StationClass& AddStation(MatchScene& scene, SceneObject& day, int id, const StationRecord& record) {
  const StationKind& kind = *record.kind;
  SceneObject& object = day.AddChild(fmt::format("Station_{}", id), RoadGeometry::StationPosition(id));
  object.SetLocalRotation(RoadGeometry::HeadingAt(float(id)));
  object.tag = "Station";
  object.Add<SphereCollider>(2.7f, Vec3(0, 0.3f, 0));
  object.Add<BoxCollider>(Vec3(3.4f, 2, 3), kUp).isTrigger = true;

  StationClass& station = object.Add<StationClass>();
  station.id = id;
  station.nom = kind.name;
  station.type = kind.type;
  station.doubleemplacement = record.isDouble;
  station.iconMap = {fmt::format("stations/{}", kind.slug)};
  station.audioStartEnterStation = EntrySoundOf(kind);
  // Both lookups need the audio manager's groups to exist already, so the sounds are built before
  // the road.
  station.audioAmbianceStation = scene.game.audioManager->Find("Ambiance_Station")->Find(kind.slug);

  // Reads the type and the double flag, so it comes after they are set.
  AddSlots(station, kind.slug);
  Models::AddStationScenery(object, kind.slug, uint32_t(id));
  if (record.isDouble) {
    SceneObject& secondSlot = *object.Find("Emplacement/Place2");
    scene.plateau.panneaux.push_back(
        AddModel(secondSlot, "Panneau", DrawnMesh("closed-sign", DrawClosedSign)).Object());
  }
  return station;
}

}  // namespace

void BuildRoad(MatchScene& scene) {
  PlateauManager& board = scene.plateau;
  board.Object().Add<Walkway>(RoadGeometry::CentreLine());
  SceneObject& groups = board.Object().AddChild("Stations");
  for (size_t day = 1; day < PlateauManager::kInns.size(); ++day) {
    board.days.push_back(groups.AddChild(PlateauManager::DayGroupName(int(day))));
    // Goes on from the last id used, up to and including the day's inn. If kInns[1] were 3, day 1
    // would hold stations 0 to 3 and day 2 would begin at 4. The board's list must be empty at the
    // start.
    for (int id = int(board.stations.size()); id <= PlateauManager::kInns[day]; ++id) {
      board.stations.push_back(
          AddStation(scene, *board.days.back(), id, Service<MatchContent>().road.at(id)));
    }
  }
  // The two directions swap ends: the first station starts one journey and finishes the other.
  board.startRelais = board.endRelais_UlvoTokyo = board.stations.front();
  board.endRelais = board.startRelais_UlvoTokyo = board.stations.back();
}
