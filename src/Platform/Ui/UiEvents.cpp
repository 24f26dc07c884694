/*
 * Routes input events to the elements under the pointer or to the focused field. A press finds the
 * frontmost element and stores a Grip for that pointer; moves and the release then work on the
 * grip, wherever the pointer has gone. A grip may begin as a click and become a scroll, which
 * drops its control and so cancels the click. Events that are not from a pointer or wheel go to
 * the open dropdown or the focused field.
 */
#include "Platform/Ui/UiEvents.h"

#include <ranges>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Layout.h"

using Layout::Enabled;

namespace {

constexpr int kMouse = 0;
constexpr float kScrollThreshold = 10;  // units
constexpr float kWheelStep = 72;

// A control that cannot be used still takes the pointer, so a press on it does not fall through to
// what is behind; UsableControl later turns it into null.
bool TakesPointer(const SceneObject& object) {
  const Graphic* graphic = Enabled<Graphic>(object);
  return Enabled<Control>(object) || (graphic && graphic->blocksPointer);
}

// Searches in the reverse of the drawing order: the last child first, the object itself after its
// children. A child may be hit outside its parent's frame unless the parent has a Mask.
SceneObject* Pick(SceneObject& object, const Layout::Frame& frame, Vec2 point) {
  if (!object.IsActive()) return nullptr;
  const CanvasGroup* group = Enabled<CanvasGroup>(object);
  if (group && (!group->blocksPointer || group->alpha <= 0)) return nullptr;
  if (Enabled<Mask>(object) && !frame.Contains(point)) return nullptr;
  const std::vector<Layout::Element> children = Layout::Children(object, frame);
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (SceneObject* found = Pick(*child->object, child->frame, point)) return found;
  }
  return TakesPointer(object) && frame.Contains(point) ? &object : nullptr;
}

Ref<Control> UsableControl(const Ref<SceneObject>& element) {
  Control* control = element ? Enabled<Control>(*element) : nullptr;
  return control && control->IsInteractable() ? control : nullptr;
}

// Starts at the element itself and stops at the canvas. A view with nothing to scroll is passed
// over, so an outer one can take the drag or the wheel.
Ref<ScrollView> ScrollViewAround(Ref<SceneObject> element) {
  for (; element && !element->TryGet<Canvas>(); element = element->Parent()) {
    ScrollView* scroll = Enabled<ScrollView>(*element);
    if (scroll && scroll->IsInteractable() && scroll->MaxOffset() > 0) return scroll;
  }
  return nullptr;
}

// Gives (0, 0) when the point cannot be placed in the control. CanvasOf is dereferenced only once
// there is a frame.
Vec2 FractionIn(const Control& control, Vec2 screenPoint) {
  const std::optional<Layout::Frame> frame = Layout::FrameOf(control.Object());
  const std::optional<Vec2> point =
      frame ? Layout::ScreenToCanvas(*Layout::CanvasOf(control.Object()), screenPoint) : std::nullopt;
  return point ? frame->Fraction(*point).value_or(Vec2()) : Vec2();
}

}  // namespace

Ref<SceneObject> UiEvents::ElementAt(Vec2 point) {
  const std::vector<Canvas*> canvases = Layout::VisibleCanvases();
  // The canvases come back to front, so the search runs from the end.
  for (auto front = canvases.rbegin(); front != canvases.rend(); ++front) {
    const Canvas& canvas = **front;
    const std::optional<Vec2> onCanvas = Layout::ScreenToCanvas(canvas, point);
    if (!onCanvas) continue;
    if (SceneObject* found = Pick(canvas.Object(), Layout::RootFrame(canvas), *onCanvas)) return found;
  }
  return nullptr;
}

std::optional<Rect> UiEvents::ScreenRect(const SceneObject& element) {
  const std::optional<Layout::Frame> frame = Layout::FrameOf(element);
  if (!frame) return std::nullopt;
  return Layout::ScreenRectOf(*Layout::CanvasOf(element), *frame);
}

bool UiEvents::Handle(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::PointerDown:
      return Press(event);
    case InputEvent::Type::PointerMove:
      return Move(event);
    case InputEvent::Type::PointerUp:
      return Release(event);
    case InputEvent::Type::Wheel:
      return Wheel(event);
    default:
      return Type(event);
  }
}

void UiEvents::RefreshHover() {
  // Runs at each drawing and not only on a move, since elements can shift under a still mouse.
  // Until the mouse first moves there is no position and nothing is hovered.
  hovered_ = mouse_ ? UsableControl(ElementAt(*mouse_)) : nullptr;
}

bool UiEvents::IsPressed(const Control& control) const {
  return std::ranges::any_of(grips_,
                             [&](const auto& grip) { return grip.second.control.Pointer() == &control; });
}

void UiEvents::Focus(Ref<InputField> field) {
  if (field == focused_) return;
  // The new field is in place before either call below, so code they run already sees it from
  // Focused().
  const Ref<InputField> previous = std::exchange(focused_, field);
  if (previous) previous->EndEdit();
  if (field) field->BeginEdit();
}

bool UiEvents::Press(const InputEvent& event) {
  // A second press without a release between starts afresh.
  grips_.erase(event.pointer);
  const Ref<SceneObject> element = ElementAt(event.position);
  // Stands before the test for an element, so that a press on the world also ends the editing.
  if (focused_ && element.Pointer() != &focused_->Object()) Focus(nullptr);
  if (!element) return false;

  Grip grip{UsableControl(element), ScrollViewAround(element), event.position};
  // A control that follows drags keeps them for itself, and the view around it stays still.
  if (grip.control && grip.control->FollowsDrags()) grip.scroll = nullptr;
  if (grip.scroll) grip.startOffset = grip.scroll->Offset();
  grips_[event.pointer] = grip;
  if (grip.control) grip.control->OnPress(FractionIn(*grip.control, event.position));
  return true;
}

bool UiEvents::Move(const InputEvent& event) {
  // Recorded before the search for a grip, so that hovering works with no button held.
  if (event.pointer == kMouse) mouse_ = event.position;
  const auto held = grips_.find(event.pointer);
  if (held == grips_.end()) return false;
  Grip& grip = held->second;
  if (grip.scroll) Scroll(grip, event.position);
  if (grip.control && grip.control->IsLive() && grip.control->FollowsDrags()) {
    grip.control->OnDrag(FractionIn(*grip.control, event.position));
  }
  return true;
}

// Sets the offset from where the grip began and not from the last move, so that rounding does not
// add up. From an offset of 50, a drag 6 units up changes nothing and one 12 units up gives 62.
void UiEvents::Scroll(Grip& grip, Vec2 position) {
  ScrollView& scroll = *grip.scroll;
  const std::optional<Layout::Frame> frame = Layout::FrameOf(scroll.Object());
  if (!frame) return;
  const Vec2 moved = (FractionIn(scroll, position) - FractionIn(scroll, grip.start)) * frame->rect.Size();
  const float along = scroll.horizontal ? -moved.x : moved.y;
  // Once scrolling has begun, coming back within the threshold does not stop it.
  if (!grip.scrolling && std::abs(along) < kScrollThreshold) return;
  grip.scrolling = true;
  // Without a control the release makes no click, and IsPressed turns false at once.
  grip.control = nullptr;
  scroll.SetOffset(grip.startOffset + along);
}

bool UiEvents::Release(const InputEvent& event) {
  // Taking the grip out first means the control no longer counts as pressed by this pointer when
  // OnClick runs.
  const auto held = grips_.extract(event.pointer);
  if (!held) return false;
  const Ref<Control> control = held.mapped().control;
  // A click needs the pointer to be over the same control still, and the control to be usable
  // still. A release elsewhere is taken but does nothing.
  if (control && control == UsableControl(ElementAt(event.position))) {
    if (control->sound) Service<AudioMixer>().PlayOneShot(control->sound, AudioBus::Gui);
    control->OnClick();
  }
  return true;
}

bool UiEvents::Wheel(const InputEvent& event) {
  const Ref<SceneObject> element = ElementAt(event.position);
  if (const Ref<ScrollView> scroll = ScrollViewAround(element)) {
    scroll->SetOffset(scroll->Offset() - event.wheel * kWheelStep);
  }
  // The event is taken over any element, even where nothing scrolls, so it does not reach the
  // world.
  return static_cast<bool>(element);
}

bool UiEvents::Type(const InputEvent& event) {
  if (event.key == Key::Back && openDropdown) {
    openDropdown->Close();
    return true;
  }
  // A copy, because Focus(nullptr) clears focused_ while the field is still needed for onSubmit.
  const Ref<InputField> field = focused_;
  if (!field) return false;
  if (event.key == Key::Tab) {
    FocusNext();
  } else if (event.key == Key::Back || event.key == Key::Enter) {
    // Editing ends before onSubmit, so a handler may focus another field and keep it. The back key
    // ends it without submitting.
    Focus(nullptr);
    if (field && event.key == Key::Enter) field->onSubmit.Emit();
  } else if (field->IsInteractable()) {
    field->Edit(event);
  }
  return true;
}

// The next field of the same canvas that a pointer could reach.
void UiEvents::FocusNext() {
  std::vector<Ref<InputField>> fields =
      Layout::CanvasOf(focused_->Object())->Object().GetAllInTree<InputField>();
  // Puts the focused field first and the rest after it, wrapping round: A B C D with C focused
  // becomes C D A B, so D, A and B are tried in turn.
  std::ranges::rotate(fields, std::ranges::find(fields, focused_));
  for (const Ref<InputField>& field : fields) {
    const std::optional<Rect> box = ScreenRect(field->Object());
    // Hit testing the centre passes over fields that are covered, masked there or not usable. If
    // none is left, the focus stays.
    if (field != focused_ && box && UsableControl(ElementAt(box->Center())).Pointer() == field.Pointer()) {
      return Focus(field);
    }
  }
}
