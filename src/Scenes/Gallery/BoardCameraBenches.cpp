/*
 * Builds two scenes in which a solo match is seen through a free board camera. The match is built
 * first, then a rig with a second camera is added beside the match's own. A component checks after
 * each update which of the two cameras is in charge, and the zoom buttons of the match's interface
 * are rewired to send pinches. The two public functions supply the geometry, the lens and the
 * limits.
 */
#include <cmath>

#include "Platform/Input/Input.h"
#include "Platform/Input/TouchPad.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/World.h"
#include "Platform/Storage/Prefs.h"
#include "Scenes/Gallery/Gallery.h"
#include "Scenes/Match/MatchScene.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GesturesScript.h"
#include "Scripts/_Game/OtherCameras/CameraControlsScript.h"
#include "Scripts/_Game/OtherCameras/CameraISOControlsScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr float kZoomStep = 120;  // pixels of a pinch

// Puts a free camera in the place of the match's own, which goes on staging the close-ups and takes their
// taps.
class StandIn : public Component {
 public:
  StandIn(FreeBoardCamera& free, CameraNewControlsScript& regular) : free_(free), regular_(regular) {}

  // The regular script's camera decides. While it is enabled, the bench rig is active and the
  // regular script is off; when it is disabled, the two swap. The turn is followed in both states.
  void LateUpdate() override {
    const bool isOnBoard = regular_->camera->IsEnabled();
    regular_->SetEnabled(!isOnBoard);
    free_->Object().Parent()->SetActive(isOnBoard);
    FollowTheTurn(PlayerManager::pmscript->turn);
  }

 private:
  // Acts once for each pair of turn number and moved flag. When turn 3 opens, (3, false) is new
  // and the camera goes to the mover's station; the following frames see the same pair and return.
  // After the move, (3, true) is new again: the camera goes to a computer player's new station,
  // while for a human only the two station types below lead to anything.
  void FollowTheTurn(const TurnRecord& turn) {
    if (!turn.IsOpen()) return;
    const PlayerClass& mover = *turn.Mover();
    const std::pair step(turn.Number(), turn.HasMoved());
    // The exchange stores the new pair and yields the old one, so a step is marked as handled
    // before it is acted on.
    if (std::exchange(lastStep_, step) == step) return;
    if (!turn.HasMoved() || mover.isIA) return free_->MoveCameraToStation(mover.stationActuelle);
    // These two have no close-up to end the turn.
    using enum StationClass::Stations;
    if (mover.stationActuelle->type == Ferme || mover.stationActuelle->type == SourceChaude) {
      regular_->StartRoutine(regular_->ZoomCameraToBatimentCoroutine());
    }
  }

  Ref<FreeBoardCamera> free_;
  Ref<CameraNewControlsScript> regular_;
  std::pair<int, bool> lastStep_;
};

// It can neither replace nor delete the player's saved game.
void BuildUnsavedMatch(SceneObject& root) {
  Prefs::SetInt("nbJoueurs", 1);
  Prefs::SetInt("nbIA", 2);
  // Whatever mode the player last tried in the menu.
  for (const char* key : {"isOnline", "isTutorial", "isResumeGame", "isReturnTrip", "PlayWithWendlecott"}) {
    Prefs::SetInt(key, 0);
  }
  // Comes after the preferences, which settle what kind of match is set up, and before the lookups
  // below, which need its objects.
  BuildMatchScene(root);
  root.Find("SaveManager")->SetActive(false);
  root.Find<UIManager>("UIManager")->SaveGameButton->SetActive(false);
}

// Replaces whatever the button did with a made-up two-finger pinch, sent through the same signal
// as a real one, so a camera needs no separate path for buttons. Without the clearing, the old
// action would run as well.
void PinchOnClick(Button& button, float delta) {
  button.onClick.Clear();
  button.onClick.Add([delta] {
    Gesture gesture{.touchCount = 2, .deltaPinch = delta};
    Service<Input>().pinch.Emit(gesture);
  });
}

void AddButtons(SceneObject& hud, FreeBoardCamera& camera) {
  for (const Ref<Button>& button : hud.GetAllInTree<Button>(true)) {
    if (button->Object().Name() == "ZoomIn_Button") PinchOnClick(*button, kZoomStep);
    if (button->Object().Name() == "ZoomOut_Button") PinchOnClick(*button, -kZoomStep);
  }
  SceneObject& column = Ui::AddColumn(hud, "Bench", Place::TopRight(12, 84, 264, 104));
  Ui::AddButton(
      column, "Centre_Button", Place::Size(264, 48), "TextKeys.Bench.Centre",
      [&camera] { camera.SetIsCenterCamera(); }, "icons/people");
  Ui::AddButton(
      column, "Gallery_Button", Place::Size(264, 48), "TextKeys.Bench.Leave",
      [] { World::Current().LoadScene("assetPreviewScene"); }, "icons/gallery");
}

// Controls must be a FreeBoardCamera with the fields touchPad and taptapCloudsEffect. The match
// has to exist first, because the new camera takes its depth and its tap effect from the regular
// one.
template <class Controls>
Controls& BuildBench(SceneObject& root, Vec3 rigPosition, Vec3 cameraPosition, Quat rotation) {
  BuildUnsavedMatch(root);
  auto& regular = *root.Find<CameraNewControlsScript>("CameraRig/Main Camera");
  // Stays off for the whole bench, unlike the regular script, which StandIn turns on again for the
  // close-ups.
  regular.Get<GesturesScript>()->SetEnabled(false);

  SceneObject& rig = root.AddChild("BenchRig", rigPosition);
  SceneObject& object = rig.AddChild("Bench Camera", cameraPosition);
  object.SetLocalRotation(rotation);
  Camera& lens = object.Add<Camera>();
  // One above the regular camera, so that this view is drawn over it.
  lens.depth = regular.Get<Camera>()->depth + 1;
  lens.haze = {60, 360};

  auto& controls = object.Add<Controls>();
  controls.touchPad = rig.AddChild("TouchPad");
  // The word template is required because the type of touchPad depends on Controls.
  controls.touchPad->template Add<TouchPad>().target = rig;
  controls.taptapCloudsEffect = regular.taptapCloudsEffect;
  // Kept outside the rig, which it switches off: inside, it would be switched off too and could
  // not bring the rig back.
  root.AddChild("StandIn").Add<StandIn>(controls, regular);
  AddButtons(*root.Find<UIManager>("UIManager")->canvas_UI, controls);
  return controls;
}

}  // namespace

// Along its pitch the camera slides from its far place exactly onto its near one, aimed 12 ahead of its rig.
void BuildPerspectiveBench(SceneObject& root) {
  constexpr float kPitch = 32;
  constexpr float kFirstZoom = -16;
  constexpr float kNear = CameraControlsScript::kNearHeight;
  const float slope = std::tan(glm::radians(kPitch));
  // The near height cancels out between rig and camera. With a slope of about 0.625, the camera
  // starts 28 * 0.625 = 17.5 up and 28 back from the root's origin, so its line of sight meets the
  // ground exactly there.
  auto& controls = BuildBench<CameraControlsScript>(
      root, {0, 12 * slope - kNear, -12}, {0, kNear - kFirstZoom * slope, kFirstZoom}, Euler(kPitch, 0, 0));
  // The camera's height in the rig is kNear - z * slope. Solving that for the far height gives the
  // z at which zooming out must stop; at z = 0 the camera is at its near height.
  controls.zoomMin = (kNear - CameraControlsScript::kFarHeight) / slope;
  controls.speedZoom = 2;
  controls.speedTranslationMax = 16;
}

// Aimed between the places where the camera's moves leave a station and a building.
void BuildIsometricBench(SceneObject& root) {
  constexpr Vec3 kAim{22, 0, 17};
  constexpr float kDistance = 40;
  const Quat rotation = Euler(36, 30, 0);
  // The rig stands at -kAim, so the two offsets cancel and the camera starts 40 back from the
  // root's origin, looking at it. As the view is orthographic, this distance does not change the
  // size of anything; it only keeps the board in front of the lens.
  const Vec3 fromRig = kAim - rotation * kForward * kDistance;
  auto& controls = BuildBench<CameraISOControlsScript>(root, -kAim, fromRig, rotation);
  controls.Get<Camera>()->orthographic = true;
  controls.Get<Camera>()->orthographicSize = 8;
  controls.zoomMin = 5;
  controls.zoomMax = 10;
  controls.speedZoom = 0.5f;
  for (const char* axis : {"Horizontal", "Vertical"}) Service<InputAxes>().SetSensitivity(axis, 20);
}
