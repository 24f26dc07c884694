/*
 * Turns drags into a slide speed and direction for the camera, and an upward drag from a coin into
 * an offering. A drag start resets the measurements, each move updates speed and directionSwipe,
 * and the end starts LerpCamera, which clears direction and drag flag after a delay. Starting a
 * new drag cancels that delayed reset.
 */
#include "Platform/Input/Input.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Time.h"
#include "Scripts/Class/PlayerClass.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

// Lower bound for the divisor in On_Drag, so an action time of zero cannot cause a division by
// zero.
constexpr float kShortestAction = 0.01f;

bool IsShown(const Ref<SceneObject>& object) {
  return object && object->IsActiveInTree();
}

bool IsUpward(SwipeDirection swipe) {
  return swipe == SwipeDirection::Up || swipe == SwipeDirection::UpLeft || swipe == SwipeDirection::UpRight;
}

// Gives 1 for right, up and the two right diagonals, 2 for the other directions. No swipe keeps
// the earlier code, and 0 stands for no direction yet.
int DirectionCode(SwipeDirection swipe, int unchanged) {
  using enum SwipeDirection;
  if (swipe == None) return unchanged;
  return swipe == Right || swipe == DownRight || swipe == Up || swipe == UpRight ? 1 : 2;
}

}  // namespace

void CameraNewControlsScript::OnEnable() {
  auto& input = Service<Input>();
  input.simpleTap.Add(*this, [this](Gesture& gesture) { On_SimpleTap(gesture); });
  input.pinch.Add(*this, [this](Gesture& gesture) { On_Pinch(gesture); });
  input.pinchEnd.Add(*this, [this](Gesture& gesture) { On_PinchEnd(gesture); });
  input.dragStart.Add(*this, [this](Gesture& gesture) { On_DragStart(gesture); });
  input.drag.Add(*this, [this](Gesture& gesture) { On_Drag(gesture); });
  input.dragEnd.Add(*this, [this](Gesture& gesture) { On_DragEnd(gesture); });
}

// Has to name the same six signals as OnEnable, or a handler holding this object would stay
// subscribed.
void CameraNewControlsScript::OnDisable() {
  auto& input = Service<Input>();
  for (auto* signal :
       {&input.simpleTap, &input.pinch, &input.pinchEnd, &input.dragStart, &input.drag, &input.dragEnd}) {
    signal->Remove(*this);
  }
}

// Gestures are scaled by the frame time, and tuned for 30 frames a second: a slow frame must not fling the
// camera.
float CameraNewControlsScript::GestureStep() {
  // At 60 frames a second the step is about 0.017; at 10 frames it is cut from 0.1 to about 0.033.
  return std::min(Time::Delta(), 1.f / 30);
}

bool CameraNewControlsScript::TakesDrag(const Gesture& gesture) const {
  const Ref<PlayerClass>& player = UIManager::uim->currentPlayer;
  // The temple counts as well as the board, because its coins are offered by dragging.
  return (camera->IsEnabled() || IsShown(cameraTemple)) && player && !player->isIA &&
         !gesture.isOverInterface;
}

void CameraNewControlsScript::On_DragStart(Gesture& gesture) {
  if (!TakesDrag(gesture)) return;
  selectingTap_.reset();  // the board went where he took it: he aims at what is under the pointer now
  // A reset still pending from the last drag would otherwise clear the direction in the middle of
  // this one.
  StopRoutine("LerpCamera");
  isOnDrag = true;
  speed = 0;
  startDragPosition = gesture.position;
  if (gesture.pickedObject && gesture.pickedObject->tag == "Item_Coin") coinToSwipe = gesture.pickedObject;
}

void CameraNewControlsScript::On_Drag(Gesture& gesture) {
  if (TakesDrag(gesture)) {
    const int previous = directionSwipe;
    if (coinToSwipe && IsUpward(gesture.swipe)) {
      // The exchange forgets the coin even if the offer is refused, so one drag makes one attempt.
      OfferCoin(std::exchange(coinToSwipe, nullptr));
    } else {
      directionSwipe = DirectionCode(gesture.swipe, previous);
    }
    // A change of direction measures the pace from the turning point. The distance is then 0, so
    // the speed drops to 0 for this event.
    if (previous != 0 && previous != directionSwipe) {
      startDragPosition = gesture.position;
      gesture.actionTime = kShortestAction;
    }
    // For example, 300 units in 0.5 s give a pace of 600; with a sensitivity of 1 and a step of
    // 1/30 the speed is 0.1.
    const float pace =
        glm::distance(startDragPosition, gesture.position) / std::max(gesture.actionTime, kShortestAction);
    speed = gesture.deltaPosition == Vec2(0) ? 0 : speedSensitivity * pace * GestureStep() * 0.005f;
  }
  if (IsShown(cameraPanoramas)) {
    // Outside the TakesDrag test, so a panorama can be moved whoever's turn it is.
    directionSwipe = DirectionCode(gesture.swipe, directionSwipe);
    const float shift = gesture.deltaPosition.x * 0.01f * GestureStep();
    cameraPanoramas->SetLocalPosition(cameraPanoramas->LocalPosition() + kRight * shift);
  }
}

// Whichever camera is on by now, or the board would go on sliding once it is back.
void CameraNewControlsScript::On_DragEnd(Gesture& gesture) {
  StartRoutine("LerpCamera", LerpCamera(gesture.deltaTime));
  coinToSwipe = nullptr;
}

Routine CameraNewControlsScript::LerpCamera(float time) {
  co_await Seconds(time);
  directionSwipe = 0;
  isOnDrag = false;
}
