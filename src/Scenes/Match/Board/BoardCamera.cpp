#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Camera.h"
#include "Scenes/Match/Board/Board.h"
#include "Scenes/Match/RoadGeometry.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GesturesScript.h"
#include "Scripts/_IOSStuff/iPhoneXCameraScript.h"
#include "Scripts/_Interface/TutorialScriptingScript.h"
#include "Scripts/_Scenery/Motions.h"

namespace {

// The rig stands well back behind a long lens, so that the near zoom holds both a traveller and his station.
constexpr float kRigHeight = 14.8f;
constexpr Vec3 kOffset{0, 0, -14.6f};
// Along this pitch the camera slides from its far position exactly onto its near one.
constexpr float kPitch = 28.4f;
constexpr Vec3 kOpeningZoom{0, -6.18f, 0};
constexpr float kPathHeight = 1;

// A point a station and one beyond, so that station k lies at k / 55.
std::vector<Vec3> PathAlongRoad(bool reversed) {
  std::vector<Vec3> path;
  for (int k = 0; k <= RoadGeometry::kStationCount; ++k) {
    const int station = reversed ? RoadGeometry::kStationCount - 1 - k : k;
    path.push_back(RoadGeometry::StationPosition(station) + kUp * kPathHeight);
  }
  return path;
}

Mesh Screen() {
  Mesh mesh{.positions = {{-4, -2, 0}, {-4, 2, 0}, {4, 2, 0}, {4, -2, 0}}, .indices = {0, 1, 2, 0, 2, 3}};
  mesh.RecalculateBounds();
  return mesh;
}

// While its collider is on, no tap gets past it to the board.
void AddTapBlocker(SceneObject& camera) {
  SceneObject& blocker = camera.AddChild("Black_Background", {0, 0, 1});
  blocker.Add<MeshCollider>(SharedMesh("tap-blocker", Screen)).SetEnabled(false);
  SceneObject& canvas = Ui::AddScreenCanvas(blocker, "Canvas", Board::kOverlayOrder);
  SceneObject& veil = Ui::AddImage(canvas, "Veil", Place::Fill(), "", Palette::kInk).Object();
  Ui::ShowWhile(blocker, "isTransition", veil, Ui::Motion::Fade);
}

void AddLens(SceneObject& object, CameraNewControlsScript& controls) {
  Camera& camera = object.Add<Camera>();
  camera.fieldOfView = 31;
  camera.haze = {45, 337};
  camera.shadowDistance = 60;
  object.Add<iPhoneXCameraScript>(28.f, 27.f);
  object.Add<ColorGrading>();
  object.Add<MotionBlur>();
  object.Add<Bloom>();
  DepthOfField& focus = object.Add<DepthOfField>();
  focus.blur = {62, 267};
  controls.depthOfField = focus;
}

void KeepOverTheLand(SceneObject& rig, SceneObject& root) {
  CameraScript& limits = rig.Add<CameraScript>();
  limits.anchorLeft = root.AddChild("AnchorLeft", RoadGeometry::PointAt(-1));
  limits.anchorRight = root.AddChild("AnchorRight", RoadGeometry::PointAt(RoadGeometry::kStationCount));
}

}  // namespace

void BuildBoardCamera(MatchScene& scene) {
  const Vec3 start = RoadGeometry::StationPosition(0);
  SceneObject& rig = scene.root.AddChild("CameraRig", start + kOffset + kUp * kRigHeight);
  SceneObject& object = rig.AddChild("Main Camera", kOpeningZoom);
  object.SetLocalRotation(Euler(kPitch, 0, 0));

  auto& controls = object.Add<CameraNewControlsScript>();
  controls.character = scene.root.AddChild("CameraTarget", start);
  controls.floorPosition = start;
  controls.offset = kOffset;
  controls.controlPath = PathAlongRoad(false);
  controls.controlPathAlternative = PathAlongRoad(true);
  controls.speedZoom = 2;
  controls.speedTranslationMax = 12;
  controls.isOnCinematic = controls.isBetweenJourney = true;
  scene.camera = controls;

  KeepOverTheLand(rig, scene.root);
  AddLens(object, controls);
  AddTapBlocker(object);
  object.Add<GesturesScript>();
  object.Add<TutorialScriptingScript>();
  object.AddChild("Ambiance_Generale");
  Board::AddCursorAndEffects(scene);
}
