/*
 * Turns the back key into a click on a button, found by its object's name and by whether a pointer
 * could hit it now. Update ranks by name first, while PressFrontMost ranks by drawing order and
 * treats its names alike. Both ask IsInReach, so a button covered by another panel is passed over.
 */
#include "Scripts/_Menu/BackKeyScript.h"

#include <algorithm>

#include "Platform/Input/Input.h"
#include "Platform/Scene/World.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/UiEvents.h"

namespace {

// Tests the centre only: the element found there must be the button itself, so a covered centre
// puts it out of reach.
bool IsInReach(const Button& button) {
  const std::optional<Rect> box = UiEvents::ScreenRect(button.Object());
  return box && button.IsInteractable() && UiEvents::ElementAt(box->Center()) == Ref(button.Object());
}

}  // namespace

void BackKeyScript::Update() {
  if (!Service<Input>().WasPressed(Key::Back)) return;
  const std::vector<Ref<Button>> buttons = World::Current().Root().GetAllInTree<Button>();
  for (const char* name : {"Close_Button", "Back_Button", "Quit_Button"}) {
    for (const Ref<Button>& button : buttons) {
      // One press of the key gives one click at most.
      if (button->Object().Name() == name && IsInReach(*button)) return button->OnClick();
    }
  }
}

// Canvases are drawn back to front, and within one a later element over an earlier one.
bool BackKeyScript::PressFrontMost(std::initializer_list<std::string_view> names) {
  const std::vector<Canvas*> canvases = Layout::VisibleCanvases();
  // Both loops run backwards, so the first match is the one drawn last.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const std::vector<Ref<Button>> buttons = (*canvas)->Object().GetAllInTree<Button>();
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
      if (std::ranges::find(names, (*button)->Object().Name()) == names.end() || !IsInReach(**button))
        continue;
      (*button)->OnClick();
      return true;
    }
  }
  return false;
}
