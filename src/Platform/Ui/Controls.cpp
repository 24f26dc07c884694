/*
 * Gives the controls their reactions to pointers and keeps their graphics in step. OnDrag, OnClick
 * and Choose change a value and emit onValueChanged, while Present copies the value to the parts,
 * so a value set from code shows up there without a signal. Sizes are asked of Layout at each
 * call, which lets sliders and scroll views follow a changed layout. An open Dropdown is also
 * recorded in UiEvents, and Close has to clear both.
 */
#include "Platform/Ui/Controls.h"

#include "Platform/Scene/Time.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/UiEvents.h"

namespace {

constexpr float kEmphasisPerSecond = 14;
constexpr int kListSortOrder = 10000;

}  // namespace

bool Control::IsInteractable() const {
  // The walk starts at the control's own object and goes on past canvases; one group that is
  // switched off outweighs the others.
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    const CanvasGroup* group = Layout::Enabled<CanvasGroup>(*object);
    if (group && !group->interactable) return false;
  }
  return interactable;
}

float Control::Emphasis() {
  const UiEvents& events = Service<UiEvents>();
  const float goal = events.IsPressed(*this) ? -1.f : float(events.Hovered().Pointer() == this);
  const double before = std::exchange(emphasisTime_, Time::RealNow());
  // The step depends on the time since the last call, so the pace is the same at any frame rate:
  // from 0 to 1 takes about 0.07 seconds.
  emphasis_ = MoveTowards(emphasis_, goal, float(emphasisTime_ - before) * kEmphasisPerSecond);
  return emphasis_;
}

void Toggle::OnClick() {
  isOn = !isOn;
  onValueChanged.Emit(isOn);
}

void Toggle::Present() {
  if (mark) mark->SetEnabled(isOn);
  if (offMark) offMark->SetEnabled(!isOn);
}

void Slider::OnDrag(Vec2 at) {
  const std::optional<Layout::Frame> frame = Layout::FrameOf(Object());
  const float width = frame ? frame->rect.Size().x : 0;
  // With a width of 200 and a margin of 10, 0.05 becomes 0 and 0.95 becomes 1. Without room
  // between the margins the plain fraction is used, which also avoids dividing by 0.
  const float along = width > 2 * margin ? (at.x * width - margin) / (width - 2 * margin) : at.x;
  const float exact = Lerp(minValue, maxValue, along);
  const float chosen = wholeNumbers ? std::round(exact) : exact;
  // The value is stored before listeners run, and a drag that stays on the same value emits
  // nothing.
  if (std::exchange(value, chosen) != chosen) onValueChanged.Emit(chosen);
}

void Slider::Present() {
  const float along = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
  if (fill) fill->fillAmount = along;
  if (handle) handle->anchorMin.x = handle->anchorMax.x = along;
}

float ScrollView::MaxOffset() const {
  const std::optional<Layout::Frame> frame = content ? Layout::FrameOf(Object()) : std::nullopt;
  if (!frame) return 0;
  const Vec2 spare = Layout::SizeOf(content->Object(), frame->rect.Size()) - frame->rect.Size();
  return std::max(horizontal ? spare.x : spare.y, 0.f);
}

float ScrollView::Offset() const {
  // Content may have shrunk since offset_ was set, so the limit is applied again on reading.
  return offset_ > 0 ? std::min(offset_, MaxOffset()) : 0;
}

void ScrollView::SetOffset(float offset) {
  offset_ = std::clamp(offset, 0.f, MaxOffset());
}

void ScrollView::Reveal(const SceneObject& element) {
  const std::optional<Layout::Frame> view = Layout::FrameOf(Object());
  const std::optional<Layout::Frame> target = Layout::FrameOf(element);
  if (!view || !target) return;
  // From the side of the view where the content starts.
  const auto depth = [&](Vec2 corner) {
    // 0 is the edge where the content starts and 1 the opposite one; y points up, hence the flip
    // for vertical views.
    const Vec2 at = view->Fraction(target->ToCanvas(target->rect.At(corner))).value_or(Vec2());
    return horizontal ? at.x : 1 - at.y;
  };
  const float start = depth({0, 1});
  // In a view 300 high, an element from 1.1 to 1.3 overhangs by 0.3 and moves the content 90
  // units. One from 0.2 to 1.5 is too tall to fit, so only 0.2 is taken, which brings its start to
  // the edge.
  const float overhang = start < 0 ? start : std::min(start, std::max(depth({1, 0}) - 1, 0.f));
  SetOffset(Offset() + overhang * view->rect.Size()[horizontal ? 0 : 1]);
}

void ScrollView::Present() {
  if (!thumb) return;
  const float most = MaxOffset();
  thumb->SetEnabled(most > 0);
  if (most <= 0) return;
  const int axis = horizontal ? 0 : 1;
  // MaxOffset is above 0 only when the view has a frame, so this one can be dereferenced.
  const float view = Layout::FrameOf(Object())->rect.Size()[axis];
  const float length = std::max(view / (view + most), 0.1f);
  // A view of 300 with 200 to spare gets a thumb of 0.6. At offset 0 a vertical one starts at 0.4,
  // which is the top.
  const float start = (1 - length) * (horizontal ? Offset() / most : 1 - Offset() / most);
  RectTransform& rect = *thumb->Get<RectTransform>();
  rect.anchorMin[axis] = start;
  rect.anchorMax[axis] = start + length;
}

void Dropdown::OnClick() {
  if (IsOpen() || !buildList) return Close();
  const Prefab list{"List", [this](SceneObject& object) {
                      // With a Canvas of its own the list is left out of the dropdown's layout and
                      // is sorted separately.
                      object.Add<Canvas>(kListSortOrder);
                      buildList(*this, object);
                    }};
  list_ = Instantiate(list, Object());
  list_->SetName(list.name);
  Service<UiEvents>().openDropdown = this;
}

void Dropdown::Present() {
  if (captionText) captionText->text = Caption();
}

void Dropdown::Choose(int index) {
  // Closed first, so listeners find the list gone and the new value in place.
  Close();
  if (std::exchange(value, index) != index) onValueChanged.Emit(index);
}

void Dropdown::Close() {
  if (!list_) return;
  // list_ is emptied before Destroy runs, so a nested Close returns at once.
  std::exchange(list_, nullptr)->Destroy();
  Service<UiEvents>().openDropdown = nullptr;
}

std::string Dropdown::Caption() const {
  return value >= 0 && size_t(value) < options.size() ? options[size_t(value)] : "";
}
