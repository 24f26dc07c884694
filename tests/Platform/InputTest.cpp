/*
 * Feeds raw pointer and wheel events to the input service and checks which gestures come out and
 * whether they picked the ball in front of the camera. The handlers attached in SetUp write names
 * into one list, so a test can compare the order as well as the gestures.
 */
#include "Platform/Input/Input.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Camera.h"
#include "Support/WorldTest.h"

using ::testing::ElementsAre;

namespace {

using enum InputEvent::Type;

class InputTest : public WorldTest {
 protected:
  void SetUp() override {
    GetWorld().Build([](SceneObject& root) {
      root.AddChild("camera").Add<Camera>();
      root.AddChild("ball", {0, 0, 10}).Add<SphereCollider>(0.2f);
    });
    Input& input = Service<Input>();
    Listen(input.simpleTap, "tap");
    Listen(input.doubleTap, "double");
    Listen(input.dragStart, "drag");
    Listen(input.dragEnd, "drop");
    Listen(input.pinchEnd, "pinched");
    input.pinch.Add([this](Gesture& gesture) { spread += gesture.deltaPinch; });
  }

  void Listen(Input::GestureSignal& signal, const std::string& name) {
    // The name is captured by copy because the handler outlives this call.
    signal.Add(
        [=, this](Gesture& gesture) { heard.push_back(gesture.pickedObject ? name + " ball" : name); });
  }

  void Send(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events) {
      // A step after each event has it handled in its own frame, as real input would arrive.
      Service<Input>().Push(event);
      Step();
    }
  }

  const Vec2 middle{640, 360};
  std::vector<std::string> heard;
  float spread = 0;
};

TEST_F(InputTest, ClicksAreTapsAndTwoQuickOnesADoubleTap) {
  const std::vector<InputEvent> click{{PointerDown, middle}, {PointerUp, middle + 2.f}};
  Send(click);
  // The pause keeps the first click from pairing with the next. The last two come close together
  // and give two taps, then the double tap.
  Run(1);
  Send(click);
  Send(click);
  EXPECT_THAT(heard, ElementsAre("tap ball", "tap ball", "tap ball", "double ball"));
}

TEST_F(InputTest, ADragStartsOnWhatWasPressedAndIsNoTap) {
  // The ball is picked where the press was, while the release 300 pixels away meets nothing.
  Send({{PointerDown, middle}, {PointerMove, middle + 200.f}, {PointerUp, middle + 300.f}});
  EXPECT_THAT(heard, ElementsAre("drag ball", "drop"));
}

TEST_F(InputTest, TwoFingersAndTheWheelPinch) {
  Send({{PointerDown, {100, 0}, 1}, {PointerDown, {200, 0}, 2}, {PointerMove, {150, 0}, 2}});
  Send({{PointerUp, {150, 0}, 2}, {PointerUp, {100, 0}, 1}});
  // The fingers go from 100 apart to 50. The exchange also clears the sum for the wheel.
  EXPECT_EQ(std::exchange(spread, 0), -50);
  Send({{.type = Wheel, .wheel = 1}});
  Run(1);
  EXPECT_GT(spread, 0);
  EXPECT_THAT(heard, ElementsAre("pinched", "pinched"));
}

}  // namespace
