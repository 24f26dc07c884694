/*
 * Walks the element tree of each visible canvas and has a Painter turn it into a draw. Frame, tint
 * and clip pass down by value, so what an element changes reaches its descendants but not its
 * siblings. Each element applies its transition, group alpha and control state before it paints,
 * then its children paint over it.
 */
#include "Platform/Ui/UiDrawList.h"

#include "Platform/Render/Camera.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Painter.h"
#include "Platform/Ui/UiEvents.h"

using Layout::Enabled;
using Layout::Frame;

namespace {

constexpr Color kHoverTint{1.09f, 0.98f, 0.91f, 1};
constexpr Color kPressTint{0.84f, 0.82f, 0.8f, 1};
constexpr Color kDisabledTint{0.86f, 0.86f, 0.86f, 0.5f};
constexpr float kSwell = 0.04f;

// False when nothing of the element is left to see.
bool ApplyPresence(const SceneObject& object, Frame& frame, Color& tint) {
  Transition* transition = Enabled<Transition>(object);
  if (!transition) return object.IsActive();
  // Under an element that is easing out, the others stay as they were.
  const float presence = object.IsActive() && !object.IsActiveInTree() ? 1 : transition->Presence();
  transition->MarkDrawn();
  frame.Shift(transition->hiddenOffset * (1 - presence));
  frame.ScaleAboutCenter(Lerp(transition->hiddenScale, 1.f, presence));
  tint.a *= presence;
  return presence > 0;
}

void ApplyState(Control& control, Frame& frame, Color& tint) {
  // Comes before the test below, so that controls which show no state are presented too.
  control.Present();
  if (!control.showsState) return;
  const float emphasis = control.Emphasis();
  // The sign of the emphasis picks the tint and its size the strength: -0.5 is halfway to the
  // press tint, with a scale of 0.98.
  tint *= control.interactable ? Lerp(kWhite, emphasis > 0 ? kHoverTint : kPressTint, std::abs(emphasis))
                               : kDisabledTint;
  if (control.swells) frame.ScaleAboutCenter(1 + kSwell * emphasis);
}

void Draw(const SceneObject& object, Frame frame, const Painter::Context& above, Painter& painter) {
  Color tint = above.tint;
  if (!ApplyPresence(object, frame, tint)) return;
  if (const CanvasGroup* group = Enabled<CanvasGroup>(object)) tint.a *= group->alpha;
  // A frame with determinant 0 is flattened to a line or a point. Leaving here also skips
  // ApplyState, so an unseen control is not presented.
  if (tint.a <= 0 || glm::determinant(frame.matrix) == 0) return;
  if (Control* control = Enabled<Control>(object)) ApplyState(*control, frame, tint);

  Painter::Context context{tint, above.clip};
  // The mask is added before the element's own image and text, so it cuts them as well as the
  // children.
  if (const Mask* mask = Enabled<Mask>(object)) context.ClipTo(frame, mask->round);
  if (const Image* image = Enabled<Image>(object)) painter.Paint(*image, frame, context);
  if (Text* text = Enabled<Text>(object)) painter.Paint(*text, frame, context);
  for (const Layout::Element& child : Layout::Children(object, frame)) {
    Draw(*child.object, child.frame, context, painter);
  }
}

// For a world canvas, the distance on the screen between two points one unit apart. The floor
// keeps the logarithm in Painter::TextDensity finite; 1 stands in when either point has no place
// on the screen.
float Density(const Canvas& canvas) {
  if (!canvas.inWorld) return Canvas::ScreenScale();
  const std::optional<Vec2> center = Layout::CanvasToScreen(canvas, {0, 0});
  const std::optional<Vec2> beside = Layout::CanvasToScreen(canvas, {1, 0});
  return center && beside ? std::max(glm::distance(*center, *beside), 0.01f) : 1;
}

}  // namespace

std::vector<UiCanvasDraw> BuildUiDrawList(UiAssets& assets) {
  // Done before any canvas is drawn, so that one hovered control holds for the whole list.
  Service<UiEvents>().RefreshHover();
  std::vector<UiCanvasDraw> list;
  for (const Canvas* canvas : Layout::VisibleCanvases()) {
    UiCanvasDraw draw{canvas->inWorld, canvas->alwaysOnTop};
    if (canvas->inWorld) draw.matrix = Layout::WorldMatrix(*canvas, *Camera::Top());
    Painter painter(draw, assets, Density(*canvas));
    // The painter writes into `draw` by reference, so `draw` may be moved into the list only after
    // this returns.
    Draw(canvas->Object(), Layout::RootFrame(*canvas), {}, painter);
    if (!draw.batches.empty()) list.push_back(std::move(draw));
  }
  return list;
}
