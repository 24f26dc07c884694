#pragma once

#include "Platform/Scene/SceneObject.h"
#include "Platform/Ui/Place.h"

// Gives its object a rectangle on the canvas above it. The object's own local position (in units), rotation
// and scale act on top of that, about the pivot. An object without one passes its parent's rectangle on.
class RectTransform : public Component, public Place {
 public:
  explicit RectTransform(const Place& place = Place::Fill()) : Place(place) {}

  void Set(const Place& place) { static_cast<Place&>(*this) = place; }
};

// The root of a tree of interface elements, which are drawn in tree order. Nothing is laid out until the
// canvas is drawn or pointed at. A canvas under another one stands alone: it inherits only its activity.
class Canvas : public Component {
 public:
  // A screen canvas is at least this large, and grows along one axis to fill the window.
  static constexpr Vec2 kReferenceSize{1280, 720};

  explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}
  void OnEnable() override;
  void OnDisable() override;

  static float ScreenScale();  // window pixels a unit
  static Vec2 ScreenSize();    // in units

  int sortOrder;  // the greater is in front; screen canvases are in front of the world's

  // A world canvas is centred on its object's x-y plane and read from -z, through the top camera.
  bool inWorld = false;
  Vec2 size;
  float unitSize = 0.01f;  // of one unit, in the object's space
  bool facesCamera = false;
  bool alwaysOnTop = false;
};

// Acts on its object and everything under it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;  // false lets pointers through, as does an alpha of 0
};

// Clips what its object and everything under it draw, and where they take pointers, to its rectangle.
class Mask : public Component {
 public:
  explicit Mask(bool round = false) : round(round) {}

  bool round;
};

// Eases its element in when it is activated and out when it is deactivated, in real time. It only changes
// what is drawn: the element takes pointers, or stops taking them, at once.
class Transition : public Component {
 public:
  explicit Transition(float hiddenScale = 1, Vec2 hiddenOffset = {})
      : hiddenScale(hiddenScale), hiddenOffset(hiddenOffset) {}
  void OnEnable() override;
  void OnDisable() override;

  // From 0, hidden, to 1, in place.
  float Presence() const;
  void MarkDrawn();

  float hiddenScale;
  Vec2 hiddenOffset;

 private:
  double arrivedAt_ = -1;
  double leftAt_ = -1;
  long drawnInFrame_ = -100;
  bool shown_ = false;
};

// Lines up its active children by their sizes. Across a single line they keep their own anchors.
class LayoutRow : public Component {
 public:
  enum class Direction { Right, Down };

  explicit LayoutRow(Direction direction = Direction::Right, float spacing = 8)
      : direction(direction), spacing(spacing) {}

  Direction direction;
  float spacing;
  float alignment = 0.5f;    // along the line: 0 packs toward its start, 1 toward its end
  int perLine = 0;           // above 0, a grid from the top left, of cells as large as the largest child
  bool fitsContent = false;  // its own size along the way it grows follows its children
};
