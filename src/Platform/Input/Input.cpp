/*
 * Works through the queued events once a frame: each goes to the interface first and then updates
 * the touches, kept by pointer id. A touch that moves 10 pixels becomes a drag, and one that ends
 * sooner is a tap; a second finger bars both, except for a drag already begun. After the queue,
 * drags still under way and pinches are reported from the latest positions. The wheel feeds the
 * same pinch signals as two fingers.
 */
#include "Platform/Input/Input.h"

#include <algorithm>
#include <cmath>

#include "Platform/Physics/Collider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/UiEvents.h"

namespace {

constexpr float kDragThreshold = 10;  // pixels
constexpr float kDoubleTapReach = 24;
constexpr double kDoubleTapSeconds = 0.35;
constexpr float kPinchPerNotch = 60;
constexpr float kWheelRate = 12;  // the share of a wheel's turn paid out a second

SwipeDirection DirectionOf(Vec2 delta) {
  using enum SwipeDirection;
  if (delta == Vec2()) return None;
  constexpr SwipeDirection kCompass[] = {Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight};
  // Adding 8 keeps the index from going negative: straight down is -90 degrees, which rounds to -2
  // and becomes 6, Down.
  return kCompass[(std::lround(glm::degrees(std::atan2(delta.y, delta.x)) / 45) + 8) % 8];
}

}  // namespace

Ref<SceneObject> Input::Pick(Vec2 point) {
  const Ref<Camera> camera = Camera::Top();
  if (!camera) return nullptr;
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), camera->farPlane, camera->cullingMask);
  return hit ? &hit->collider->Object() : nullptr;
}

bool Input::WasPressed(Key key) const {
  return std::ranges::find(pressed_, key) != pressed_.end();
}

void Input::BeginFrame() {
  pressed_.clear();
  if (Time::FollowsAStop()) DropStale();
  // Time is added before the events are handled, so a touch that begins in this frame starts at 0.
  for (auto& [id, touch] : touches_) touch.actionTime += Time::RealDelta();
  // The queue is emptied before the loop, so an event that a listener pushes waits for the next
  // frame.
  for (const InputEvent& event : std::exchange(queue_, {})) Handle(event);
  for (auto& [id, touch] : touches_) {
    if (touch.dragging) ReportDrag(touch);
  }
  FollowPinch();
}

// This process was stopped, and what was done to its window meanwhile is not acted on: a game in a room must
// first drop its line and catch up, which it does later in this frame. Touches under way end here too.
void Input::DropStale() {
  queue_.clear();
  lastTap_ = {};
  // The map is emptied before the signals, so listeners find no touch left. pinchSpan_ stays set,
  // which lets FollowPinch end a pinch under way.
  for (auto& [id, touch] : std::exchange(touches_, {})) {
    Gesture gesture = Describe(touch);
    if (touch.dragging) dragEnd.Emit(gesture);
  }
}

void Input::Handle(const InputEvent& event) {
  Localization* words = TryService<Localization>();
  if (words && (event.type == InputEvent::Type::PointerDown || event.type == InputEvent::Type::Wheel))
    words->SetPointer(event.pointer == 0 ? Localization::Pointer::Mouse : Localization::Pointer::Touch);
  // Starts as true, so an event whose handling by the interface breaks off counts as taken and
  // does not act on the world as well.
  bool taken = true;
  RunGuarded(nullptr, [&] { taken = Service<UiEvents>().Handle(event); });
  switch (event.type) {
    case InputEvent::Type::PointerDown:
      return Press(event, taken);
    case InputEvent::Type::PointerMove:
      return Move(event);
    case InputEvent::Type::PointerUp:
      return Release(event);
    case InputEvent::Type::Wheel:
      wheelPosition_ = event.position;
      if (!taken) wheelLeft_ += event.wheel * kPinchPerNotch;
      return;
    case InputEvent::Type::KeyDown:
      if (!taken) pressed_.push_back(event.key);
      return;
    case InputEvent::Type::Text:
    case InputEvent::Type::Composition:
      return;
  }
}

Gesture Input::Describe(const Touch& touch) const {
  // Measured from the position last reported, not from the last event, so several moves in one
  // frame add up to one delta.
  const Vec2 delta = touch.position - touch.reported;
  return {.pickedObject = Pick(touch.position),
          .isOverInterface = touch.overInterface,
          .position = touch.position,
          .deltaPosition = delta,
          .actionTime = touch.actionTime,
          .deltaTime = Time::RealDelta(),
          .touchCount = std::max(TouchCount(), 1),
          .swipe = DirectionOf(delta)};
}

void Input::Press(const InputEvent& event, bool overInterface) {
  touches_[event.pointer] = {event.position, event.position, event.position, 0, overInterface};
  // The first finger is barred too, and stays so after the other lifts, so the end of a pinch is
  // not mistaken for a tap.
  if (touches_.size() > 1) {
    for (auto& [id, touch] : touches_) touch.pinched = true;
  }
  Gesture gesture = Describe(touches_[event.pointer]);
  touchStart.Emit(gesture);
}

void Input::Move(const InputEvent& event) {
  const auto found = touches_.find(event.pointer);
  // The mouse also moves with no button down, and then it has no touch here.
  if (found == touches_.end()) return;
  Touch& touch = found->second;
  touch.position = event.position;
  if (touch.dragging || touch.pinched || glm::distance(touch.position, touch.start) < kDragThreshold) return;
  touch.dragging = true;
  Gesture gesture = Describe(touch);
  // The drag belongs to what lay under the finger at first, not where it crossed the threshold.
  // `reported` is still the start, so the first drag signal includes the way covered so far.
  gesture.pickedObject = Pick(touch.start);
  gesture.position = touch.start;
  dragStart.Emit(gesture);
}

void Input::Release(const InputEvent& event) {
  // Applies the final position first, so a quick flick that sent no move of its own still becomes
  // a drag and not a tap.
  Move(event);
  // Taken out before the signals, so listeners count only the fingers still down; Describe raises
  // a count of 0 to 1.
  auto node = touches_.extract(event.pointer);
  if (!node) return;
  Touch& touch = node.mapped();
  if (touch.dragging) {
    // The last stretch goes out as a drag, so dragEnd itself carries no delta and a swipe of None.
    if (touch.position != touch.reported) ReportDrag(touch);
    Gesture gesture = Describe(touch);
    dragEnd.Emit(gesture);
  } else if (!touch.pinched) {
    ReportTap(Describe(touch));
  }
}

void Input::ReportTap(Gesture gesture) {
  const Tap tap{gesture.pickedObject, gesture.position, Time::RealNow()};
  const Tap first = lastTap_;
  // An empty Tap is dated -1, so no tap at time 0 or later falls within 0.35 seconds of it.
  const bool second = tap.time - first.time <= kDoubleTapSeconds &&
                      glm::distance(tap.position, first.position) <= kDoubleTapReach;
  // A second tap clears the memory, so three quick taps make one double tap, not two. This comes
  // before the signals, so a listener's ForgetTap is not overwritten.
  lastTap_ = second || gesture.isOverInterface ? Tap{} : tap;
  simpleTap.Emit(gesture);
  // The first tap may have set the camera moving, so it is the one that says what was aimed at.
  gesture.pickedObject = first.object;
  if (second) doubleTap.Emit(gesture);
}

void Input::ReportDrag(Touch& touch) {
  Gesture gesture = Describe(touch);
  // Must follow Describe, which measures the delta from the old value.
  touch.reported = touch.position;
  drag.Emit(gesture);
  touch.actionTime = gesture.actionTime;
}

void Input::ReportPinch(Vec2 position, float delta) {
  Gesture gesture{.position = position,
                  .deltaTime = Time::RealDelta(),
                  .touchCount = std::max(TouchCount(), 2),
                  .deltaPinch = delta};
  (delta < 0 ? pinchIn : pinchOut).Emit(gesture);
  pinch.Emit(gesture);
}

// A turn of the wheel is paid out over several frames, as fingers would.
void Input::FollowPinch() {
  const bool wasPinching = pinchSpan_ > 0 || wheelLeft_ != 0;
  if (touches_.size() >= 2) {
    const Vec2 a = touches_.begin()->second.position;
    const Vec2 b = std::next(touches_.begin())->second.position;
    // At least 1, because a pinchSpan_ of 0 means that no pinch is under way. The first frame with
    // two fingers only records the span.
    const float span = std::max(glm::distance(a, b), 1.f);
    const float before = std::exchange(pinchSpan_, span);
    if (before > 0 && before != span) ReportPinch((a + b) / 2.f, span - before);
    return;
  }
  pinchSpan_ = 0;
  if (wheelLeft_ != 0) {
    // Each frame pays a share of what is left: at 60 frames a second a notch of 60 gives 12, then
    // 9.6. Shares alone would leave a long tail, so the last 2 pixels go at once.
    const float delta =
        std::abs(wheelLeft_) < 2 ? wheelLeft_ : wheelLeft_ * Clamp01(kWheelRate * Time::RealDelta());
    wheelLeft_ -= delta;
    ReportPinch(wheelPosition_, delta);
  }
  // `wasPinching` was read before the state changed, so pinchEnd comes once, when the fingers have
  // parted and the wheel's turn is used up.
  if (wasPinching && wheelLeft_ == 0) {
    Gesture gesture{.position = wheelPosition_, .touchCount = 2};
    pinchEnd.Emit(gesture);
  }
}
