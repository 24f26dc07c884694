#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Input/InputEvent.h"
#include "Platform/Scene/Signal.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Text.h"

// An element that takes pointers over its whole rectangle while it is enabled. Setting a control's value
// from code calls no listener.
class Control : public Component {
 public:
  // Its own switch, and those of the groups above it.
  bool IsInteractable() const;

  // `at` is the pointer in the control's rectangle, as fractions.
  virtual void OnPress(Vec2 /*at*/) {}
  virtual void OnDrag(Vec2 /*at*/) {}
  virtual void OnClick() {}
  // A control that follows drags keeps them from the scroll view it lies in.
  virtual bool FollowsDrags() const { return false; }
  // Brings its parts in line with its value, just before it is drawn.
  virtual void Present() {}

  // Eases toward 1 under the mouse and toward -1 while pressed.
  float Emphasis();

  bool interactable = true;
  bool showsState = true;  // it and its children brighten, sink and fade for hover, press and disabled
  bool swells = false;     // they also grow and shrink a little
  AudioClip sound;         // of a click

 private:
  float emphasis_ = 0;
  double emphasisTime_ = 0;
};

class Button : public Control {
 public:
  void OnClick() override { onClick.Emit(); }

  Signal<> onClick;
};

class Toggle : public Control {
 public:
  void OnClick() override;
  void Present() override;

  bool isOn = false;
  Ref<Graphic> mark;     // drawn while on
  Ref<Graphic> offMark;  // drawn while off
  Signal<bool> onValueChanged;
};

class Slider : public Control {
 public:
  void OnPress(Vec2 at) override { OnDrag(at); }
  void OnDrag(Vec2 at) override;
  bool FollowsDrags() const override { return true; }
  void Present() override;

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float margin = 0;  // units at each end that the handle does not travel
  Ref<Image> fill;
  Ref<RectTransform> handle;
  Signal<float> onValueChanged;
};

// Shows a larger `content`, one of its children, through its own rectangle; give it a Mask as well. The
// wheel and drags anywhere inside move it.
class ScrollView : public Control {
 public:
  ScrollView() { showsState = false; }
  void Present() override;

  // How far the content has moved from its start, in units, within what its present size allows.
  float Offset() const;
  void SetOffset(float offset);
  float MaxOffset() const;
  // Moves just far enough to show an element of the content.
  void Reveal(const SceneObject& element);

  Ref<RectTransform> content;
  bool horizontal = false;
  Ref<Image> thumb;  // stretched along its parent to show the position

 private:
  float offset_ = 0;
};

class Dropdown : public Control {
 public:
  void OnDisable() override { Close(); }
  void OnClick() override;
  void Present() override;

  void Choose(int index);  // as the player does
  void Close();
  bool IsOpen() const { return static_cast<bool>(list_); }
  // The chosen option; empty when `value` is none of them.
  std::string Caption() const;

  std::vector<std::string> options;
  int value = 0;
  Ref<Text> captionText;
  // Fills the child "List", a screen canvas in front of all others, which exists while it is open.
  std::function<void(Dropdown&, SceneObject& list)> buildList;
  Signal<int> onValueChanged;

 private:
  Ref<SceneObject> list_;
};

// One line of typed text.
class InputField : public Control {
 public:
  void OnDisable() override;
  void OnPress(Vec2 at) override;
  void Present() override;

  void BeginEdit();
  void EndEdit();
  void Edit(const InputEvent& event);

  std::string text;
  bool isPassword = false;
  int characterLimit = 256;
  Ref<Text> label;
  Ref<Graphic> placeholder;  // drawn while empty
  Ref<Graphic> focusMark;    // drawn while being edited
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;  // on Enter, or when the focus leaves
  Signal<> onSubmit;                     // on Enter, after onEndEdit

 private:
  void SettleCaret();
  void Press(Key key);
  void Insert(std::string_view typed);
  void Erase(size_t from, size_t to);
  std::string Shown(std::string_view part) const;

  std::string composition_;
  size_t caret_ = 0;
  bool allSelected_ = false;
  double editedAt_ = 0;
};
