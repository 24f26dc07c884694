/*
 * Plays a match and checks how the board's camera answers drags, the wheel, buttons, gestures and
 * scripted moves. Some tests go through the simulated hand, while others call the camera script
 * directly with built gestures to reach timings a hand would not give. The camera object is the
 * child of a rig: the tests read travel across the land from the rig and zoom from the child's
 * local position. Movements take time, so most checks run the world for a while before they look.
 */
#include "Board/BoardTest.h"
#include "Platform/Input/TouchPad.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Device.h"
#include "Scripts/_IOSStuff/iPhoneXCameraScript.h"

namespace {

constexpr float kRigHeight = 14.8f;

class BoardCameraTest : public BoardTest {
 protected:
  static float RigX() { return Board().Object().Parent()->Position().x; }

  // The purse must be filled before the walk, as the coins are offered from it. Returns only once
  // the station's effect has begun, with the parent of the coins to pick.
  Ref<SceneObject> EnterTemple(int coins) {
    Start();
    Player(1)->SetPiece(coins);
    TapTwice(StationNamed("Temple"));
    RunUntil([] { return Board().isInStationEffect; });
    return Interface().sceneTemple->Find("CameraMenuTemple/Coffre/Pieces");
  }
};

TEST_F(BoardCameraTest, TheLandFollowsTheFingerInBothDirectionsAndStopsAtTheStart) {
  for (const bool reversed : {false, true}) {
    Start({.reversed = reversed});
    const float start = RigX();
    const Vec2 from{640, 400};
    const Vec2 onward{reversed ? 400 : -400, 0};
    hand.Drag(from, from + onward, 15);
    Run(2);
    // On the reversed road the rig travels towards smaller x, so the sign turns both cases into
    // one check for more than 5 units.
    EXPECT_GT((RigX() - start) * (reversed ? -1 : 1), 5);

    // Three drags back against one forward, so that the rig would overshoot its start if nothing
    // held it there.
    for (int i = 0; i < 3; ++i) hand.Drag(from, from - onward, 15);
    Run(2);
    EXPECT_NEAR(RigX(), start, 0.2f);
  }
}

TEST_F(BoardCameraTest, TheWheelZoomsBetweenTheTwoEnds) {
  Start();
  hand.TurnWheel({640, 400}, 30);
  Run(1);
  EXPECT_EQ(Board().Object().LocalPosition(), Vec3(0, -6.18f, 0));
  hand.TurnWheel({640, 400}, -30);
  Run(1);
  EXPECT_EQ(Board().Object().LocalPosition(), Vec3(0, 3.56f, -18));
}

TEST_F(BoardCameraTest, ADragEndsEvenWhileTheCameraIsOffAndNeverDividesByZero) {
  Start();
  Gesture gesture{.position = {100, 100}};
  Board().On_DragStart(gesture);
  // With no time elapsed, a speed taken as -50 / 0 would be infinite and spread into the camera's
  // position.
  gesture = {
      .position = {50, 100}, .deltaPosition = {-50, 0}, .actionTime = 0, .swipe = SwipeDirection::Left};
  Board().On_Drag(gesture);
  EXPECT_TRUE(std::isfinite(Board().speed));

  Board().DeactivateCamera(Board().Object());
  Board().On_DragEnd(gesture);
  Run(0.2f);
  EXPECT_FALSE(Board().isOnDrag);
}

TEST_F(BoardCameraTest, ASlowFrameDoesNotFlingTheCamera) {
  Start();
  Gesture gesture{.position = {300, 0}, .deltaPosition = {10, 0}, .actionTime = 1};
  Board().On_Drag(gesture);
  const float speed = Board().speed;
  // The same gesture before and after a frame of 0.2 seconds must give the same speed, so the
  // length of the frame may not enter into it.
  GetWorld().Step(0.2f);
  Board().On_Drag(gesture);
  EXPECT_FLOAT_EQ(Board().speed, speed);
}

TEST_F(BoardCameraTest, AMatchResumedOnALaterDayHasNoOpening) {
  Start();
  Board().isOnCinematic = true;
  Manager().idJourney = 2;
  Board().MoveToPathJourney(2);
  Run(1.2f);
  EXPECT_TRUE(Board().TakesStationTaps());
}

TEST_F(BoardCameraTest, CentringOnTheCompanyHoldsTheBoardForTwoSeconds) {
  Start();
  // The players stand at x 20, 40 and 60, so their centre is 40 and the rig is expected at 40 - 12
  // = 28. The checks at 1.9 and 2.1 seconds enclose the two-second hold.
  for (const int id : {1, 2, 3}) Player(id)->Object().SetPosition({20.f * float(id), 0, 0});
  Board().CenterCamera();
  Run(1.9f);
  EXPECT_FALSE(Board().TakesStationTaps());
  EXPECT_LT(glm::distance(Board().Object().Parent()->Position(), Vec3(40 - 12, kRigHeight, -5)), 0.1f);
  Run(0.2f);
  EXPECT_TRUE(Board().TakesStationTaps());
}

TEST_F(BoardCameraTest, TheFindButtonBringsThePlayerBackIntoView) {
  Start();
  Board().JumpToStation(Station(12));
  hand.Click("FindPlayer_Button");
  Run(0.9f);
  const Vec3 goal = Player(1)->Object().Position() + Board().offset + kUp * kRigHeight;
  EXPECT_LT(glm::distance(Board().Object().Parent()->Position(), goal), 0.05f);
}

TEST_F(BoardCameraTest, TheJoystickIsTwiceAsFastAtTheFarEndOfTheZoom) {
  Start();
  // The wheel's ends lie at z 0 and -18, so -9 is halfway and gives 1.5. The values 5 and -30 lie
  // outside and must be held at 1 and 2.
  const std::pair<float, float> factors[] = {{5, 1}, {-9, 1.5f}, {-30, 2}};
  for (const auto& [z, factor] : factors) {
    Board().Object().SetLocalPosition({0, 0, z});
    Board().SetJoystickSpeedWithZoom();
    for (const char* axis : {"Horizontal", "Vertical"})
      EXPECT_FLOAT_EQ(Service<InputAxes>().Sensitivity(axis), factor * Board().speedTranslationMax) << z;
  }
}

TEST_F(BoardCameraTest, ASwipeThrowsTheCoinItBeganOn) {
  const Ref<SceneObject> coins = EnterTemple(2);
  Gesture gesture{.pickedObject = coins->Find("Coin1")};
  Board().On_DragStart(gesture);
  // This gesture carries no picked object, so the coin has to be remembered from the start of the
  // drag. The second call with the same swipe must not throw another.
  gesture = {.deltaPosition = {0, 80}, .actionTime = 0.1f, .swipe = SwipeDirection::Up};
  Board().On_Drag(gesture);
  Board().On_Drag(gesture);
  EXPECT_EQ(Player(1)->offrandeTemple, 1);
}

TEST_F(BoardCameraTest, ACoinIsBookedOnceAndOnlyFromThePurse) {
  const Ref<SceneObject> coins = EnterTemple(2);
  Tap(coins->Find("Coin1"));
  Tap(coins->Find("Coin1"));
  Run(1.5f);
  // With the purse empty the second coin is refused, so the count stays at the one booked above.
  Player(1)->SetPiece(0);
  Tap(coins->Find("Coin2"));
  EXPECT_EQ(Player(1)->offrandeTemple, 1);
}

TEST_F(BoardCameraTest, TheGraphicsSwitchOutlastsTheScene) {
  Start();
  for (const bool wanted : {true, false}) {
    hand.Click("Pause_Button");
    hand.Click("HDGraphicsText/Toggle");
    Start();
    EXPECT_EQ(Board().Get<Bloom>()->IsEnabled(), wanted);
  }
}

TEST_F(BoardCameraTest, TheFieldOfViewFollowsTheScreensShape) {
  iPhoneXCameraScript* lens = nullptr;
  GetWorld().Build([&](SceneObject& root) {
    lens = &root.AddChild("Camera").Add<Camera>().Object().Add<iPhoneXCameraScript>(20.f, 10.f);
  });
  // The ratios are about 1.78, 2.18 and 1.33. The first two answer with the angles handed to the
  // script above, 20 and 10, the narrowest with 34.
  const std::pair<glm::ivec2, float> screens[] = {{{1920, 1080}, 20}, {{2180, 1000}, 10}, {{1024, 768}, 34}};
  for (const auto& [size, fieldOfView] : screens) {
    Service<Device>().screenSize = size;
    lens->RefreshCameraWithResolution();
    EXPECT_EQ(lens->Get<Camera>()->fieldOfView, fieldOfView);
  }
}

}  // namespace
