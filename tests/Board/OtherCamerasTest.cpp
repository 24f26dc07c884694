/*
 * Runs two test scenes, one in perspective and one isometric, through the same checks of looking,
 * walking, dragging, zooming and playing a whole match. What differs between them is held in a
 * BenchCase, and a few branches ask the camera whether it is orthographic. A second group opens
 * tabs of the preview scene and checks a camera that follows a path and objects that turn. All of
 * it steps a live world, so positions are read only after enough time has run.
 */
#include "Check/Robot/Referee.h"
#include "Check/Robot/Robot.h"
#include "Platform/Animation/SplinePath.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/TouchPad.h"
#include "Platform/Render/Camera.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/_Game/OtherCameras/CPEPlayerPathFollow.h"
#include "Scripts/_Game/OtherCameras/CameraControlsScript.h"
#include "Scripts/_Game/OtherCameras/CameraISOControlsScript.h"
#include "Scripts/_SaveState/SaveManager.h"
#include "Support/MatchTest.h"

namespace {

struct BenchCase {
  const char* scene;
  // Where the rig rests relative to the station it looks at, as x and z. The height is left out of
  // the comparison.
  Vec2 fromStation;
  float eastLimit;
  Vec2 zoomLimits;  // nearest and furthest: of the camera's height, or of its size
};

class FreeBoardCameraTest : public MatchTest, public testing::WithParamInterface<BenchCase> {
 protected:
  void SetUp() override {
    Prefs::SetString("SoloTravelerChoice", "Brevanco");
    Prefs::SetInt("isOnline", 1);  // as a failed attempt to play online leaves it
    GetWorld().LoadScene(GetParam().scene);
    // Taps walk the traveller only on a human's turn, so the setup waits for one before it looks
    // up the camera.
    ASSERT_TRUE(RunUntil([] { return Turn().IsChoosing() && !Turn().Mover()->isIA; }));
    Run(3);
    camera = FindObject("Bench Camera")->Get<FreeBoardCamera>();
    rig = camera->Object().Parent();
  }

  // The finger may come down on one object and lift from another, which lets a test tell the
  // cameras that heed both from those that heed only the last.
  static void Tap(const Ref<SceneObject>& down, const Ref<SceneObject>& up) {
    Gesture start{down}, end{up};
    Service<Input>().touchStart.Emit(start);
    Service<Input>().simpleTap.Emit(end);
  }

  float Zoom() const {
    const Camera& lens = *camera->Get<Camera>();
    return lens.orthographic ? lens.orthographicSize : camera->Object().LocalPosition().y;
  }

  Robot robot{*this, 1};
  Ref<FreeBoardCamera> camera;
  Ref<SceneObject> rig;
};

TEST_P(FreeBoardCameraTest, TheFirstTapLooksAndTheSecondWalks) {
  const Ref<StationClass> farm = StationNamed("Ferme", Manager().WhoIsAheadOnTheRoad()->idStationOccupied);
  // Starts one station short of the farm, so the first tap has a distance to travel and the farm
  // is near enough to click.
  camera->MoveCameraToStation(Station(farm->id - 1));
  Run(1.5f);
  robot.hand.Click(farm->Object());
  Run(1.5f);
  EXPECT_TRUE(farm->isSelected);
  const Vec3 offset = rig->Position() - farm->Object().Position();
  EXPECT_LT(glm::distance(Vec2(offset.x, offset.z), GetParam().fromStation), 0.05f);

  robot.hand.Click(farm->Object());
  EXPECT_EQ(Player(1)->stationActuelle, farm);
  ASSERT_TRUE(RunUntilNextTurn());

  ASSERT_TRUE(Turn().Mover()->isIA);
  const Ref<StationClass> beyond = Station(farm->id + 1);
  // On a computer's turn a second tap only undoes the choice. Nobody may walk there, as the empty
  // station confirms.
  for (const bool selected : {true, false}) {
    Tap(beyond->Object(), beyond->Object());
    EXPECT_EQ(beyond->isSelected, selected);
  }
  EXPECT_TRUE(beyond->occupants.empty());

  // Pressed on the farm and lifted from the next station: only the orthographic camera takes this
  // as a tap on the latter.
  Tap(farm->Object(), beyond->Object());
  EXPECT_EQ(beyond->isSelected, camera->Get<Camera>()->orthographic);
}

TEST_P(FreeBoardCameraTest, DragsAndZoomsWithinItsLimitsAndAFingerStopsTheCentring) {
  const float before = rig->Position().x;
  robot.hand.Drag({800, 300}, {400, 300});
  EXPECT_GT(rig->Position().x, before + 5);
  // Pushes the rig far past the limit, 400 or 375, and lets one step bring it back exactly onto
  // it.
  rig->SetLocalPosition(rig->LocalPosition() + kRight * 450.f);
  Step();
  EXPECT_EQ(rig->Position().x, GetParam().eastLimit);

  camera->SetIsCenterCamera();
  Run(0.2f);
  robot.hand.Drag({400, 300}, {440, 300});
  const Vec3 stopped = rig->Position();
  Run(2);
  // Being 50 units short of the limit shows that the centring had begun, and the next check that
  // the finger ended it for good.
  EXPECT_LT(stopped.x, GetParam().eastLimit - 50);
  EXPECT_EQ(rig->Position(), stopped);

  for (const int limit : {0, 1}) {
    // Twelve clicks are more than either range needs, so the zoom must rest on the limit and not
    // run past it.
    for (int step = 0; step < 12; ++step) robot.hand.Click(limit == 0 ? "ZoomIn_Button" : "ZoomOut_Button");
    Step();
    EXPECT_FLOAT_EQ(Zoom(), GetParam().zoomLimits[limit]);
  }

  const Ref<PlayerClass> ahead = Manager().WhoIsAheadOnTheRoad();
  camera->CenterCameraOnPlayer(ahead);
  Run(2.5f);
  EXPECT_NEAR(rig->Position().x, ahead->Object().Position().x, 0.05f);

  // Only the isometric bench has this script. Its speed and zoom limit are set here, so that the
  // expected 9 does not hang on the scene's own values.
  if (const auto iso = camera->Object().TryGet<CameraISOControlsScript>()) {
    iso->speedTranslationMax = 2;
    iso->zoomMin = -10;
    iso->Object().SetLocalPosition({0, 0, -20});
    iso->SetJoystickSpeedWithZoom();
    for (const char* axis : {"Horizontal", "Vertical"})
      EXPECT_FLOAT_EQ(Service<InputAxes>().Sensitivity(axis), 9);
  }
}

TEST_P(FreeBoardCameraTest, ItsBenchPlaysToTheEndAndSparesTheSavedGame) {
  // Any writing by the bench would replace this text, so finding it unchanged after a whole match
  // shows that the save was spared.
  Files::Replace(SaveManager::File(), "the saved game");
  const Referee referee(*this);
  robot.PlayToPodium();
  EXPECT_EQ(Files::Read(SaveManager::File()), "the saved game");
}

INSTANTIATE_TEST_SUITE_P(Both, FreeBoardCameraTest,
                         testing::Values(BenchCase{"perspectiveBench", {0, -12}, 400, {-10.12f, 22.82f}},
                                         BenchCase{"isometricBench", {-25, -15}, 375, {5, 10}}),
                         [](const auto& info) { return info.param.scene; });

class CameraBenchTest : public WorldTest {
 protected:
  void Open(const std::string& tab) {
    GetWorld().LoadScene("assetPreviewScene");
    hand.Click("More_Button");
    hand.Click(tab);
  }

  Hand hand{*this};
};

TEST_F(CameraBenchTest, TheFollowerOnlyPitchesWithARotationOfUnitLength) {
  Open("PathFollow_Tab");
  const CPEPlayerPathFollow& follower = *FindObject("Stage")->Get<CPEPlayerPathFollow>();
  for (int second = 0; second < 28; ++second) {
    Run(1);
    const Quat rotation = follower.cam->LocalRotation();
    EXPECT_NEAR(glm::length(rotation), 1, 1e-5);
    // A turn about the x axis alone has no y or z part in its quaternion, so this rules out any
    // yaw or roll.
    EXPECT_EQ(Vec2(rotation.y, rotation.z), Vec2(0));
    const Vec3 walker = follower.player->Position();
    EXPECT_TRUE(follower.cam->Get<Camera>()->Sees({walker, walker + kUp})) << second;
  }
}

TEST_F(CameraBenchTest, TheFollowerTakesTheShortWayWhereThePathCloses) {
  Open("PathFollow_Tab");
  hand.Click("LookAlongPath_Button");
  const CPEPlayerPathFollow& follower = *FindObject("Stage")->Get<CPEPlayerPathFollow>();
  const auto hasStrayed = [&] {
    return glm::distance(follower.path->PositionAt(follower.lastPercent), follower.player->Position()) > 3;
  };
  // RunUntil gives false when the time runs out, so the test passes if the follower stays within 3
  // units of the walker for all 30 seconds.
  EXPECT_FALSE(RunUntil(hasStrayed, 30));
}

TEST_F(CameraBenchTest, ThingsAndCameraTurnAtTheirOwnSpeeds) {
  Open("Rotation_Tab");
  const auto degreesInASecond = [this](const char* path) {
    const Quat before = FindObject(path)->Rotation();
    Run(1);
    // The turn from the old rotation to the new one, as a single angle. At 50 degrees a second it
    // stays well below the half turn where the angle would become ambiguous.
    return glm::degrees(glm::angle(FindObject(path)->Rotation() * glm::inverse(before)));
  };
  hand.Click("Things_Toggle");
  EXPECT_NEAR(degreesInASecond("InnerRing/Cottage"), 50, 0.1f);
  EXPECT_NEAR(degreesInASecond("FocusPoint"), 0, 0.1f);
  hand.Click("Camera_Toggle");
  EXPECT_NEAR(degreesInASecond("FocusPoint"), 10, 0.1f);
}

}  // namespace
