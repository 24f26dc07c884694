/*
 * Turns the wish to click, type or scroll into input events pushed to the Input service, and steps
 * the game so that they are handled. The Reach functions look for a screen point where picking
 * yields the target itself. ClickWhenInReach repeats that search through Await, scrolling between
 * tries, until a click goes out or the wait fails with a PlayFailure. Send runs one frame for each
 * event, while ClickAt queues its first two events so that all three fall in one frame.
 */
#include "Check/Robot/Hand.h"

#include <fmt/format.h>

#include "Platform/Input/Input.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Device.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/UiEvents.h"

namespace {

using enum InputEvent::Type;

// Where to try inside a target, as fractions of it: the middle first.
constexpr Vec2 kAims[] = {{0.5f, 0.5f}, {0.5f, 0.75f}, {0.5f, 0.25f}, {0.25f, 0.5f}, {0.75f, 0.5f},
                          {0.2f, 0.2f}, {0.8f, 0.8f},  {0.2f, 0.8f},  {0.8f, 0.2f}};

bool IsOnScreen(Vec2 point) {
  return Rect{{}, Service<Device>().screenSize}.Contains(point);
}

// The aims are tried in order and the first where the topmost element is the control's own object
// wins, so a control whose middle is covered can still be clicked near an edge.
std::optional<Vec2> ReachControl(const Control& control) {
  if (!control.IsLive() || !control.IsInteractable()) return std::nullopt;
  const std::optional<Rect> rect = UiEvents::ScreenRect(control.Object());
  if (!rect) return std::nullopt;
  for (const Vec2& aim : kAims) {
    const Vec2 point = rect->At(aim);
    if (IsOnScreen(point) && UiEvents::ElementAt(point) == control.Object()) return point;
  }
  return std::nullopt;
}

// The aims spread over the width and height of the bounding box at half its depth. The collider
// may not fill that box, so a point counts only if picking there returns its object and no
// interface element lies over it.
std::optional<Vec2> ReachCollider(const Collider& collider) {
  const Ref<Camera> camera = Camera::Top();
  if (!camera || !collider.IsLive() || collider.isTrigger) return std::nullopt;
  const Bounds bounds = collider.WorldBounds();
  for (const Vec2& aim : kAims) {
    const Vec3 point = camera->WorldToScreenPoint(bounds.min + bounds.Size() * Vec3(aim, 0.5f));
    // At a depth of zero or less the point is not in front of the camera, though its x and y could
    // still fall within the screen.
    if (point.z <= 0 || !IsOnScreen(point)) continue;
    if (Input::Pick(point) == collider.Object() && !UiEvents::ElementAt(point)) return point;
  }
  return std::nullopt;
}

// The search starts at the parent, and the nearest of nested views wins.
Ref<ScrollView> ScrollViewAround(const SceneObject& element) {
  for (Ref<SceneObject> above = element.Parent(); above; above = above->Parent()) {
    if (Ref<ScrollView> view = above->TryGet<ScrollView>()) return view;
  }
  return nullptr;
}

}  // namespace

std::optional<Vec2> Hand::Reach(const Ref<SceneObject>& target) {
  if (!target || !target->IsActiveInTree()) return std::nullopt;
  // A control on the target decides alone: when it is out of reach, colliders under it are not
  // tried.
  if (const Ref<Control> control = target->TryGet<Control>()) return ReachControl(*control);
  for (const Ref<SceneObject>& part : target->Descendants()) {
    for (const auto& component : part->Components()) {
      const auto* collider = component->As<Collider>();
      if (const auto point = collider ? ReachCollider(*collider) : std::nullopt) return point;
    }
  }
  return std::nullopt;
}

std::optional<Vec2> Hand::DrawnAt(const Renderer& drawn) {
  const Ref<Camera> camera = Camera::Top();
  if (!camera || !drawn.IsVisible()) return std::nullopt;
  const Vec3 point = camera->WorldToScreenPoint(drawn.WorldBounds().Center());
  if (point.z <= 0 || !IsOnScreen(point) || UiEvents::ElementAt(point)) return std::nullopt;
  return Vec2(point);
}

std::vector<Ref<SceneObject>> Hand::ButtonsInReach(const Ref<SceneObject>& panel) {
  std::vector<Ref<SceneObject>> buttons;
  if (!panel || !panel->IsActiveInTree()) return buttons;
  for (const Ref<Button>& button : panel->GetAllInTree<Button>()) {
    if (ReachControl(*button)) buttons.emplace_back(button->Object());
  }
  return buttons;
}

bool Hand::TryClick(const Ref<SceneObject>& target) {
  const std::optional<Vec2> point = Reach(target);
  if (point) ClickAt(*point);
  return point.has_value();
}

void Hand::Click(const Ref<SceneObject>& target) {
  // The path is read at once for the failure message, so the target must not be null, though it
  // may still be inactive or covered.
  ClickWhenInReach(target->Path(), [&] { return target; });
}

void Hand::Click(std::string_view path) {
  // The path is looked up anew on each try, so an object that appears during the wait is found.
  ClickWhenInReach(std::string(path), [&] { return TryFindObject(path); });
}

void Hand::ClickWhenInReach(const std::string& what, const std::function<Ref<SceneObject>()>& find) {
  // This condition is no mere test: a try may click or turn the wheel, and either steps the game
  // itself.
  Await(fmt::format("\"{}\" to come in reach", what), [&] {
    const Ref<SceneObject> target = find();
    if (TryClick(target)) return true;
    if (target) ScrollToward(*target);
    return false;
  });
}

void Hand::ScrollToward(const SceneObject& element) {
  const Ref<ScrollView> view = ScrollViewAround(element);
  const std::optional<Rect> frame = view ? UiEvents::ScreenRect(view->Object()) : std::nullopt;
  const std::optional<Rect> rect = UiEvents::ScreenRect(element);
  if (!frame || !rect) return;
  const Vec2 way = rect->Center() - frame->Center();
  // One notch per try, by direction and not distance. With the element's centre at y 100 and the
  // frame's at 300, way.y is -200 and the wheel turns by -1; in a horizontal view, an element 200
  // to the right gives -1 too.
  TurnWheel(frame->Center(), (view->horizontal ? -way.x : way.y) > 0 ? 1 : -1);
}

void Hand::Fill(std::string_view path, const std::string& text) {
  Click(path);
  Press(Key::SelectAll);
  // Without this, filling with an empty text would leave the old one selected but in place.
  Press(Key::Backspace);
  Send({.type = InputEvent::Type::Text, .text = text});
}

void Hand::Send(InputEvent event) {
  Service<Input>().Push(std::move(event));
  game_.Step();
}

// Down and up in one frame, so that a moving target is still where it was aimed at.
void Hand::ClickAt(Vec2 point) {
  lastPoint_ = point;
  Service<Input>().Push({PointerMove, point});
  Service<Input>().Push({PointerDown, point});
  Send({PointerUp, point});
}

// With 6 frames from x 0 to 60 the moves go to 10, 20 and so on up to 60, and the whole drag takes
// 8 frames. With 0 frames only the press and the release are sent.
void Hand::Drag(Vec2 from, Vec2 to, int frames) {
  Send({PointerDown, from});
  for (int frame = 1; frame <= frames; ++frame)
    Send({PointerMove, Lerp(from, to, float(frame) / float(frames))});
  Send({PointerUp, to});
}

void Hand::TurnWheel(Vec2 point, float notches) {
  Send({.type = Wheel, .position = point, .wheel = notches});
}

void Hand::Press(Key key) {
  Send({.type = KeyDown, .key = key});
}

void Hand::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
  if (!game_.RunUntil(condition, seconds)) throw PlayFailure(fmt::format("Waited in vain for {}", what));
}
