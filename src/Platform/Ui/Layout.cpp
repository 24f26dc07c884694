/*
 * Computes where interface elements lie and which canvases can be seen. RootFrame gives a canvas
 * its first frame and Children derives the frames one level down; FrameOf climbs to the canvas and
 * returns through Children, so a single lookup agrees with a walk down the tree. Nothing is
 * cached, so every FrameOf lays out each level above the element again. SizeOf and Lineup call
 * each other, which lets rows that fit their content be nested. WorldMatrix is the shared basis
 * for testing, pointing at and projecting world canvases.
 */
#include "Platform/Ui/Layout.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "Platform/Render/Camera.h"
#include "Platform/Scene/Service.h"
#include "Platform/Ui/Controls.h"

namespace Layout {
namespace {

constexpr float kTiny = 1e-9f;

Place PlaceOf(const SceneObject& object) {
  const RectTransform* rect = Enabled<RectTransform>(object);
  return rect ? Place(*rect) : Place::Fill();
}

bool IsLinedUp(const SceneObject& child) {
  // Lineup measures with this test and Children places with it; if the two differed, children
  // would land in the wrong slots.
  return child.IsActive() && Enabled<RectTransform>(child) && !child.TryGet<Canvas>();
}

// The slots of a row's children, measured from its top left corner, y down.
class Lineup {
 public:
  // Measures every child before one is placed, since the alignment needs the total length and a
  // grid the largest child.
  Lineup(const LayoutRow& row, const SceneObject& parent, Vec2 room)
      : row_(row), axis_(row.direction == LayoutRow::Direction::Right ? 0 : 1) {
    float length = 0;
    int count = 0;
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
      if (!IsLinedUp(parent.Child(i))) continue;
      const Vec2 size = SizeOf(parent.Child(i), room);
      cell_ = glm::max(cell_, size);
      length += size[axis_];
      ++count;
    }
    Measure(count, length);
    // A room of 300 and an extent of 200 leave 50 before the first child at alignment 0.5.
    // Children that need more than the room make this negative, and they overhang.
    cursor_ = (room[axis_] - extent_[axis_]) * row.alignment;
  }

  // A single line gets longer with more children, while a grid gains lines across it.
  int GrowthAxis() const { return IsGrid() ? 1 - axis_ : axis_; }
  Vec2 Extent() const { return extent_; }

  // Moves the next child's box into its slot.
  Rect Next(Rect box, const Rect& parent) {
    const Vec2 size = box.Size();
    // Boxes have y up and slots y down, so the distance is taken from the top edges. In a single
    // line the part across it is kept, which preserves the child's own anchors.
    Vec2 corner{box.min.x - parent.min.x, parent.max.y - box.max.y};
    if (IsGrid()) {
      const int line = placed_ / row_.perLine;
      Vec2 cell;
      cell[axis_] = float(placed_ % row_.perLine);
      cell[1 - axis_] = float(line);
      corner = cell * (cell_ + row_.spacing) + (cell_ - size) * 0.5f;
      corner[axis_] += cursor_;
      ++placed_;
    } else {
      corner[axis_] = cursor_;
      cursor_ += size[axis_] + row_.spacing;
    }
    const Vec2 min{parent.min.x + corner.x, parent.max.y - corner.y - size.y};
    return {min, min + size};
  }

 private:
  bool IsGrid() const { return row_.perLine > 0; }

  void Measure(int count, float length) {
    if (count == 0) return;
    if (!IsGrid()) {
      extent_[axis_] = length + row_.spacing * float(count - 1);
      return;
    }
    // Rounds up: 7 children at 3 per line need 3 lines.
    const int lines = (count + row_.perLine - 1) / row_.perLine;
    Vec2 cells;
    cells[axis_] = float(std::min(count, row_.perLine));
    cells[1 - axis_] = float(lines);
    // Each cell brings one spacing and the last one is taken off: 3 cells of 40 with 8 between
    // them make 136.
    extent_ = cells * (cell_ + row_.spacing) - row_.spacing;
  }

  const LayoutRow& row_;
  int axis_;
  Vec2 cell_;
  Vec2 extent_;
  float cursor_ = 0;
  int placed_ = 0;
};

Rect AnchoredBox(const SceneObject& object, const Place& place, const Rect& parent) {
  const Vec2 size = SizeOf(object, parent.Size());
  // The pivot sits at the same fraction of the anchor span as of the box. In a parent 200 wide,
  // anchors 0 and 1, a size of -20 and a pivot of 0.5 give a box from 10 to 190.
  const Vec2 pivot =
      parent.At(glm::mix(place.anchorMin, place.anchorMax, place.pivot)) + place.anchoredPosition;
  return {pivot - size * place.pivot, pivot + size * (1.f - place.pivot)};
}

Frame Enter(const Frame& parent, const SceneObject& object, const Rect& box, Vec2 pivot) {
  // The pivot becomes the origin of the child's space, so rotation and scale act about it and the
  // rectangle is stored relative to it.
  const Vec2 origin = box.At(pivot);
  const glm::mat3 turn = glm::mat3_cast(object.LocalRotation());
  const Vec3 scale = object.LocalScale();
  // Only x and y of the turned axes are kept, so a turn out of the plane appears as
  // foreshortening.
  const glm::mat3 local{Vec3(Vec2(turn[0]) * scale.x, 0), Vec3(Vec2(turn[1]) * scale.y, 0),
                        Vec3(origin + Vec2(object.LocalPosition()), 1)};
  return {parent.matrix * local, {box.min - origin, box.max - origin}};
}

Vec2 ScrollShift(const ScrollView& scroll) {
  // y points up, so scrolling down lifts the content.
  return scroll.horizontal ? Vec2(-scroll.Offset(), 0) : Vec2(0, scroll.Offset());
}

bool IsSeen(const Canvas& canvas, const Camera& camera) {
  if (!(camera.cullingMask >> canvas.Object().layer & 1)) return false;
  // Elements may reach well outside the canvas's own rectangle.
  const Vec3 reach(canvas.size, 0);
  // The bounds reach a whole size from the centre each way, twice as far as the canvas's own
  // rectangle.
  return camera.Sees(Bounds{-reach, reach}.Transformed(WorldMatrix(canvas, camera)));
}

}  // namespace

std::optional<Vec2> Frame::Fraction(Vec2 point) const {
  const Vec2 size = rect.Size();
  // A scale of 0 leaves a matrix that cannot be inverted.
  if (std::abs(glm::determinant(matrix)) < kTiny || size.x <= 0 || size.y <= 0) return std::nullopt;
  return (Vec2(glm::inverse(matrix) * Vec3(point, 1)) - rect.min) / size;
}

bool Frame::Contains(Vec2 point) const {
  const std::optional<Vec2> at = Fraction(point);
  return at && Rect{Vec2(0), Vec2(1)}.Contains(*at);
}

void Frame::ScaleAboutCenter(float scale) {
  // The shift has to come before the scaling, while the axes still have their old length. For a
  // centre at 50 and a scale of 0.8 it is 10, and 50 * 0.8 + 10 is 50 again.
  Shift(rect.Center() * (1 - scale));
  matrix[0] *= scale;
  matrix[1] *= scale;
}

void Frame::Shift(Vec2 offset) {
  // The offset is in the frame's own units and turns and scales with it.
  matrix[2] = matrix * Vec3(offset, 1);
}

Vec2 SizeOf(const SceneObject& element, Vec2 parentSize) {
  const Place place = PlaceOf(element);
  Vec2 size = glm::max(parentSize * (place.anchorMax - place.anchorMin) + place.size, 0.f);
  const LayoutRow* row = Enabled<LayoutRow>(element);
  if (row && row->fitsContent) {
    // Children are measured against the size found so far; only the axis of growth is then
    // replaced.
    const Lineup lineup(*row, element, size);
    size[lineup.GrowthAxis()] = lineup.Extent()[lineup.GrowthAxis()];
  }
  return size;
}

std::vector<Element> Children(const SceneObject& parent, const Frame& frame) {
  std::vector<Element> children;
  if (parent.ChildCount() == 0) return children;
  std::optional<Lineup> lineup;
  if (const LayoutRow* row = Enabled<LayoutRow>(parent)) lineup.emplace(*row, parent, frame.rect.Size());
  const ScrollView* scroll = Enabled<ScrollView>(parent);

  children.reserve(parent.ChildCount());
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    SceneObject& child = parent.Child(i);
    if (child.TryGet<Canvas>()) continue;
    const Place place = PlaceOf(child);
    Rect box = AnchoredBox(child, place, frame.rect);
    // Next advances the row, so it must run once for each lined-up child, in order. Inactive
    // children keep their anchored box and take no slot.
    if (lineup && IsLinedUp(child)) box = lineup->Next(box, frame.rect);
    Frame from = frame;
    // Only the content scrolls; the shift goes into a copy of the parent's frame, so siblings such
    // as a scroll bar stay put.
    if (scroll && scroll->content && &scroll->content->Object() == &child) from.Shift(ScrollShift(*scroll));
    children.push_back({&child, Enter(from, child, box, place.pivot)});
  }
  return children;
}

Ref<Canvas> CanvasOf(const SceneObject& element) {
  for (const SceneObject* object = &element; object; object = object->Parent().Pointer()) {
    if (Ref<Canvas> canvas = object->TryGet<Canvas>()) return canvas;
  }
  return nullptr;
}

std::optional<Frame> FrameOf(const SceneObject& element) {
  // A canvas ends the climb, even under another canvas. An element with none above it has no
  // frame.
  if (Ref<Canvas> canvas = element.TryGet<Canvas>()) return RootFrame(*canvas);
  const Ref<SceneObject> parent = element.Parent();
  const std::optional<Frame> above = parent ? FrameOf(*parent) : std::nullopt;
  if (!above) return std::nullopt;
  for (const Element& child : Children(*parent, *above)) {
    if (child.object == &element) return child.frame;
  }
  return std::nullopt;
}

Frame RootFrame(const Canvas& canvas) {
  if (canvas.inWorld) return {glm::mat3(1), {canvas.size * -0.5f, canvas.size * 0.5f}};
  const float scale = Canvas::ScreenScale();
  // The matrix turns units into window pixels, from the lower left corner. World canvases stay in
  // units, centred on 0.
  return {{Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(0, 0, 1)}, {Vec2(0), Canvas::ScreenSize()}};
}

std::vector<Canvas*> VisibleCanvases() {
  const Ref<Camera> camera = Camera::Top();
  const auto rank = [&](const Canvas* canvas) {
    // Sorts world canvases first, then those always on top, then screen canvases; within a group
    // by sortOrder, and in the world the farther ones first. The camera is used without a check
    // because the loop below skips world canvases when there is none.
    if (!canvas->inWorld) return std::tuple(2, canvas->sortOrder, 0.f);
    const float distance = glm::distance(canvas->Object().Position(), camera->Object().Position());
    return std::tuple(int(canvas->alwaysOnTop), canvas->sortOrder, -distance);
  };
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : LiveSet<Canvas>::All()) {
    if (canvas->inWorld && !(camera && IsSeen(*canvas, *camera))) continue;
    // Inserting after equal ranks keeps them in the order of the live set.
    canvases.insert(std::ranges::upper_bound(canvases, rank(canvas), {}, rank), canvas);
  }
  return canvases;
}

Mat4 WorldMatrix(const Canvas& canvas, const Camera& camera) {
  Mat4 matrix = glm::scale(canvas.Object().Matrix(), Vec3(canvas.unitSize));
  if (canvas.facesCamera) {
    const Mat4 facing = glm::mat4_cast(camera.Object().Rotation());
    // Takes the camera's directions but keeps each axis's length, so the canvas's scale and
    // position remain.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] = facing[axis] * glm::length(matrix[axis]);
  }
  return matrix;
}

std::optional<Vec2> ScreenToCanvas(const Canvas& canvas, Vec2 point) {
  if (!canvas.inWorld) return point;
  const Ref<Camera> camera = Camera::Top();
  if (!camera) return std::nullopt;
  const Mat4 matrix = WorldMatrix(canvas, *camera);
  const Ray ray = camera->ScreenPointToRay(point);
  // Solves origin + t * direction = position + x * right + y * up for x, y and t in one step. The
  // determinant is near 0 when the ray runs along the canvas or the canvas has no area.
  const glm::mat3 basis{Vec3(matrix[0]), Vec3(matrix[1]), -ray.direction};
  if (std::abs(glm::determinant(basis)) < kTiny) return std::nullopt;
  const Vec3 hit = glm::inverse(basis) * (ray.origin - Vec3(matrix[3]));
  // z is the distance t along the ray; at 0 or below the canvas lies behind it.
  return hit.z > 0 ? std::optional(Vec2(hit)) : std::nullopt;
}

std::optional<Vec2> CanvasToScreen(const Canvas& canvas, Vec2 point) {
  if (!canvas.inWorld) return point;
  const Ref<Camera> camera = Camera::Top();
  if (!camera) return std::nullopt;
  const Vec3 seen = camera->WorldToScreenPoint(Vec3(WorldMatrix(canvas, *camera) * Vec4(point, 0, 1)));
  return seen.z > 0 ? std::optional(Vec2(seen)) : std::nullopt;
}

std::optional<Rect> ScreenRectOf(const Canvas& canvas, const Frame& frame) {
  std::optional<Rect> box;
  // A world canvas may be turned or seen in perspective, so two opposite corners would not be
  // enough for the enclosing box.
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const std::optional<Vec2> point = CanvasToScreen(canvas, frame.ToCanvas(frame.rect.At(corner)));
    if (!point) return std::nullopt;
    box = box ? Rect{glm::min(box->min, *point), glm::max(box->max, *point)} : Rect{*point, *point};
  }
  return box;
}

}  // namespace Layout
