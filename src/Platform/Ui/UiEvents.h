#pragma once

#include <map>
#include <optional>

#include "Platform/Input/InputEvent.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Service.h"
#include "Platform/Ui/Rect.h"

class Control;
class Dropdown;
class InputField;
class ScrollView;

// Gives the interface each input event before the world sees it.
class UiEvents : public WorldService {
 public:
  // True when the interface takes the event.
  bool Handle(const InputEvent& event);

  // The object of the control or blocking graphic that takes a pointer at this screen point, if any.
  static Ref<SceneObject> ElementAt(Vec2 point);
  // The box around an element in window pixels; none when it is on no canvas, or behind the camera.
  static std::optional<Rect> ScreenRect(const SceneObject& element);

  // The usable control under the mouse, as of the last drawing.
  Ref<Control> Hovered() const { return hovered_; }
  void RefreshHover();
  bool IsPressed(const Control& control) const;

  // The field that takes typed text. A backend turns text input on while there is one.
  Ref<InputField> Focused() const { return focused_; }
  void Focus(Ref<InputField> field);

  Ref<Dropdown> openDropdown;  // the back key closes it

 private:
  struct Grip {
    Ref<Control> control;
    Ref<ScrollView> scroll;
    Vec2 start;
    float startOffset = 0;
    bool scrolling = false;
  };

  bool Press(const InputEvent& event);
  bool Move(const InputEvent& event);
  bool Release(const InputEvent& event);
  bool Wheel(const InputEvent& event);
  bool Type(const InputEvent& event);
  void Scroll(Grip& grip, Vec2 position);
  void FocusNext();

  std::map<int, Grip> grips_;  // by pointer
  std::optional<Vec2> mouse_;
  Ref<Control> hovered_;
  Ref<InputField> focused_;
};
