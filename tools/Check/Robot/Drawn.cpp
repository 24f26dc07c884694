/*
 * Walks the visible canvases once, on construction, and keeps the texts and images that can be
 * seen; the queries then answer from that map without another walk. Walk carries the faded alpha
 * and the clip box down from parent to child. The map holds pointers into the scene, so a Drawn
 * must not outlive the elements it saw.
 */
#include "Check/Robot/Drawn.h"

#include <limits>

#include "Platform/Scene/Device.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/Text.h"

namespace {

using Layout::Enabled;
using Layout::Frame;

constexpr float kFar = std::numeric_limits<float>::max();

std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
  // Boxes that merely share an edge leave no area between them and count as apart.
  const Rect both{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  if (both.max.x <= both.min.x || both.max.y <= both.min.y) return std::nullopt;
  return both;
}

// The box that a frame covers in window pixels; none when part of it is behind the camera.
std::optional<Rect> OnScreen(const Canvas& canvas, const Frame& frame) {
  // The box starts inside out, so that the first corner sets both of its ends.
  Rect box{Vec2(kFar), Vec2(-kFar)};
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const std::optional<Vec2> point = Layout::CanvasToScreen(canvas, frame.ToCanvas(frame.rect.At(corner)));
    if (!point) return std::nullopt;
    box = {glm::min(box.min, *point), glm::max(box.max, *point)};
  }
  return box;
}

struct Walk {
  const Canvas& canvas;
  Drawn::Sights& found;

  // An element that eases in or out is drawn while it is active, whatever the clock says of its easing.
  void Visit(const SceneObject& element, const Frame& frame, float alpha, Rect clip) {
    if (!element.IsActive()) return;
    if (const CanvasGroup* group = Enabled<CanvasGroup>(element)) alpha *= group->alpha;
    // A zero determinant means a matrix that flattens the element to a line or a point. Its
    // children go with it.
    if (alpha <= 0 || glm::determinant(frame.matrix) == 0) return;
    const std::optional<Rect> box = OnScreen(canvas, frame);
    if (!box) return;
    // The mask clips the element itself as well as its children, and nested masks narrow the clip
    // further.
    if (Enabled<Mask>(element)) {
      const std::optional<Rect> inside = Overlap(clip, *box);
      if (!inside) return;
      clip = *inside;
    }
    // An element outside the clip is not noted, yet its children are visited, since they may reach
    // beyond its box.
    if (Overlap(clip, *box)) Note(element, alpha);
    for (const Layout::Element& child : Layout::Children(element, frame)) {
      Visit(*child.object, child.frame, alpha, clip);
    }
  }

  void Note(const SceneObject& element, float alpha) {
    const Text* text = Enabled<Text>(element);
    const Image* image = Enabled<Image>(element);
    if (text && text->color.a * alpha <= 0) text = nullptr;
    if (image && image->color.a * alpha <= 0) image = nullptr;
    // One of the two pointers may be null, which is why the queries test it again after finding
    // the element.
    if (text || image) found[&element] = {text, image};
  }
};

}  // namespace

Drawn::Drawn() {
  const Rect screen{{}, Vec2(Service<Device>().screenSize)};
  for (const Canvas* canvas : Layout::VisibleCanvases()) {
    Walk{*canvas, shown_}.Visit(canvas->Object(), Layout::RootFrame(*canvas), 1, screen);
  }
}

std::optional<std::string> Drawn::TextOf(const SceneObject& element) const {
  const auto sight = shown_.find(&element);
  if (sight == shown_.end() || !sight->second.text) return std::nullopt;
  return sight->second.text->text;
}

std::optional<Picture> Drawn::PictureOf(const SceneObject& element) const {
  const auto sight = shown_.find(&element);
  if (sight == shown_.end() || !sight->second.image) return std::nullopt;
  return sight->second.image->picture;
}
