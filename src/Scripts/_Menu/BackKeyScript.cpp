#include "Scripts/_Menu/BackKeyScript.h"

#include "Platform/Input/Input.h"
#include "Platform/Scene/World.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/UiEvents.h"

namespace {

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
      if (button->Object().Name() == name && IsInReach(*button)) return button->OnClick();
    }
  }
}
