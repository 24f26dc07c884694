#pragma once

#include <optional>
#include <vector>

#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Rect.h"

class Camera;

// Where elements lie, worked out on demand from the tree alone.
namespace Layout {

// A rectangle, and the map from its space to its canvas's: window pixels, or a world canvas's units.
struct Frame {
  glm::mat3 matrix{1};
  Rect rect;

  Vec2 ToCanvas(Vec2 local) const { return matrix * Vec3(local, 1); }
  // A point of the canvas as fractions of the rectangle; none when the frame has no area.
  std::optional<Vec2> Fraction(Vec2 point) const;
  bool Contains(Vec2 point) const;
  void ScaleAboutCenter(float scale);
  void Shift(Vec2 offset);
};

struct Element {
  SceneObject* object;
  Frame frame;
};

// The children that belong to the parent's canvas, active or not, in drawing order.
std::vector<Element> Children(const SceneObject& parent, const Frame& frame);

Ref<Canvas> CanvasOf(const SceneObject& element);
std::optional<Frame> FrameOf(const SceneObject& element);
Frame RootFrame(const Canvas& canvas);
// The size of an element's own rectangle inside a parent of this size.
Vec2 SizeOf(const SceneObject& element, Vec2 parentSize);

// The canvases that can be seen, back to front.
std::vector<Canvas*> VisibleCanvases();
Mat4 WorldMatrix(const Canvas& canvas, const Camera& camera);
std::optional<Vec2> ScreenToCanvas(const Canvas& canvas, Vec2 point);
std::optional<Vec2> CanvasToScreen(const Canvas& canvas, Vec2 point);
// Where a frame of the canvas shows on the screen, in window pixels from the lower left; none when a corner
// lies behind the camera.
std::optional<Rect> ScreenRectOf(const Canvas& canvas, const Frame& frame);

// The object's component of that kind, if it is enabled.
template <class T>
T* Enabled(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    T* found = component->As<T>();
    if (found && found->IsEnabled()) return found;
  }
  return nullptr;
}

}  // namespace Layout
