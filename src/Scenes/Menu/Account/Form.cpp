/*
 * Lays out an account form from top to bottom on its own sheet. A builder makes a Form on the
 * stack, adds the introduction and the fields, and calls AddSubmit last, because that wires
 * onSubmit only for the input fields that exist by then. The Form is gone once its builder
 * returns, so callbacks capture the sheet or its controls, never the Form itself.
 */
#include "Scenes/Menu/Account/AccountScene.h"
#include "Scripts/_Interface/EnabledWhileScript.h"
#include "Scripts/_Menu/CleanInputfieldsScript.h"
#include "Scripts/_Menu/PanelEventsScript.h"

namespace {

constexpr float kMargin = 48;
constexpr float kFirstLine = 56;
constexpr float kCaptionHeight = 26;

}  // namespace

void WhenShown(SceneObject& panel, Ui::Action action) {
  if (!panel.TryGet<PanelEventsScript>()) panel.Add<PanelEventsScript>();
  panel.Get<PanelEventsScript>()->shown.Add(std::move(action));
}

// The path is looked up at each call, so the target panel may be built after the button that opens
// it.
Ui::Action Showing(SceneObject& parent, std::string path) {
  return [&parent, path] { parent.Find(path)->SetActive(true); };
}

Form::Form(SceneObject& parent, Ui::Name name, Vec2 size, Ui::Name title)
    : sheet(AddSheet(parent, name, size, title)),
      columnWidth(size.x - 2 * kMargin),
      next_(kMargin, kFirstLine),
      top_(kFirstLine) {
  sheet.Add<CleanInputfieldsScript>();
  sheet.Add<PanelEventsScript>().hidden.Add(
      [&sheet = sheet] { sheet.Get<CleanInputfieldsScript>()->Erase(); });
}

void Form::AddIntroduction(Ui::Name words, float height) {
  Ui::AddLabel(sheet, "Introduction_Text", Place::TopBand(next_.y, height, kMargin), words);
  top_ = next_.y += height + 8;
}

// A 920 wide sheet with 396 wide columns starts its second column at 920 - 48 - 396 = 476, level
// with the first field under the introduction.
void Form::BeginSecondColumn() {
  next_ = {sheet.Get<RectTransform>()->size.x - kMargin - columnWidth, top_};
}

Place Form::AddCaption(Ui::Name words) {
  Ui::AddCaption(sheet, "Caption", Place::TopLeft(next_.x + 4, next_.y, columnWidth - 8, kCaptionHeight),
                 words, Align::Left);
  const Place place = Place::TopLeft(next_.x, next_.y + kCaptionHeight, columnWidth, 50);
  next_.y += kFieldStep;
  return place;
}

InputField& Form::AddField(Ui::Name name, Ui::Name caption) {
  return Ui::AddInputField(sheet, name, AddCaption(caption), "");
}

InputField& Form::AddSecret(Ui::Name name, Ui::Name caption) {
  InputField& field = Ui::AddInputField(sheet, name, AddCaption(caption), "", true);
  sheet.Get<CleanInputfieldsScript>()->inputfields.push_back(field);
  return field;
}

Button& Form::AddSubmit(const Place& place, Ui::Name words, Ui::Action action, InputField* required) {
  Button& button = Ui::AddPrimaryButton(sheet, "Confirm_Button", place, words, std::move(action));
  if (required) button.Object().Add<EnabledWhileScript>([required] { return !required->text.empty(); });
  for (const Ref<InputField>& field : sheet.GetAllInTree<InputField>(true)) {
    // Submitting from a field does not go through the button, so its interactable state has to be
    // checked here.
    field->onSubmit.Add([&button] {
      if (button.interactable) button.OnClick();
    });
  }
  return button;
}
