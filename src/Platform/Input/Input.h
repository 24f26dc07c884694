#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Input/InputEvent.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Service.h"
#include "Platform/Scene/Signal.h"

enum class SwipeDirection { None, Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight };

struct Gesture {
  Ref<SceneObject> pickedObject;  // under the finger now
  bool isOverInterface = false;   // the interface took this finger
  Vec2 position;
  Vec2 deltaPosition;
  float actionTime = 0;  // since the touch began; a drag listener may set it, and it counts on from there
  float deltaTime = 0;
  int touchCount = 1;
  SwipeDirection swipe = SwipeDirection::None;
  float deltaPinch = 0;  // pixels; positive as the fingers spread
};

// Turns queued events into interface actions and gestures at the start of each frame. A click is a tap,
// a held button drags and the wheel pinches.
class Input : public WorldService {
 public:
  using GestureSignal = Signal<Gesture&>;

  void Push(InputEvent event) { queue_.push_back(std::move(event)); }
  void BeginFrame() override;

  int TouchCount() const { return int(touches_.size()); }
  bool WasPressed(Key key) const;  // in this frame
  // The object that a touch at `point` picks in the world.
  static Ref<SceneObject> Pick(Vec2 point);
  // The last tap has done all it was for: the next one, however quick and close, is a simple tap alone.
  void ForgetTap() { lastTap_ = {}; }

  GestureSignal touchStart, simpleTap;
  GestureSignal doubleTap;                 // follows the second of two quick simple taps at one place
  GestureSignal dragStart, drag, dragEnd;  // `drag` comes every frame, moved or not
  GestureSignal pinch, pinchIn, pinchOut, pinchEnd;

 private:
  struct Touch {
    Vec2 start, position, reported;
    float actionTime = 0;
    bool overInterface = false;
    bool dragging = false;
    bool pinched = false;
  };

  struct Tap {
    Ref<SceneObject> object;
    Vec2 position;
    double time = -1;
  };

  void DropStale();
  void Handle(const InputEvent& event);
  void Press(const InputEvent& event, bool overInterface);
  void Move(const InputEvent& event);
  void Release(const InputEvent& event);
  void ReportTap(Gesture gesture);
  void ReportDrag(Touch& touch);
  void ReportPinch(Vec2 position, float delta);
  void FollowPinch();
  Gesture Describe(const Touch& touch) const;

  std::vector<InputEvent> queue_;
  std::vector<Key> pressed_;
  std::map<int, Touch> touches_;
  Tap lastTap_;
  float pinchSpan_ = 0;
  float wheelLeft_ = 0;
  Vec2 wheelPosition_;
};
