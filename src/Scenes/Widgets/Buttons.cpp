/*
 * Builds the kit's buttons, toggles and slider out of its picture and text helpers, and puts the
 * component that reacts to the pointer on the result. Every button here ends in MakeButton, which
 * sets a usual sound, the swelling and the click handler. A caller that wants something else
 * changes the returned button afterwards, since MakeButton would overwrite what was set before.
 * Toggles and the slider keep references to the child pictures that show their state.
 */
#include "Scenes/Widgets/Skin.h"

namespace Ui {
namespace {

Button& AddLabelledButton(SceneObject& parent, Name name, const Place& place, Name words, Action action,
                          Name icon, Color color) {
  SceneObject& face = AddSkin(parent, name, place, kButtonSkin, color).Object();
  const float height = HeightOf(place);
  // Leaves 20 units of the height free: a button 48 high gets an icon of 28, and from 64 on it
  // stays at 44.
  const float iconSize = std::min(height - 20, 44.f);
  if (!icon.empty()) AddIcon(face, "Icon", Place::Left(14, 2, iconSize, iconSize), icon);
  // With an icon the words start 6 units after it: 14 + 44 = 58, against 44 + 20 = 64.
  Text& text = AddHeading(face, "Text", Place::Fill(icon.empty() ? 16 : iconSize + 20, 5, 16, 9), words);
  // A height of 48 gives about 20 and one of 64 about 27; beyond 67 the size stays at 28.
  text.size = std::clamp(height * 0.42f, 20.f, 28.f);
  text.color = InkOn(color);
  return MakeButton(face, std::move(action));
}

SceneObject& AddDisc(SceneObject& parent, Name name, const Place& place, Color color) {
  Image& disc = AddIcon(parent, name, place, "ui/disc");
  disc.color = color;
  return disc.Object();
}

Image& AddDiscIcon(SceneObject& disc, Name name, Name icon) {
  // The icon takes the middle 60% of the disc, raised by 3% of its height.
  return AddIcon(disc, name, {{0.2f, 0.23f}, {0.8f, 0.83f}}, icon);
}

}  // namespace

Button& AddPrimaryButton(SceneObject& parent, Name name, const Place& place, Name words, Action action,
                         Name icon) {
  Button& button =
      AddLabelledButton(parent, name, place, words, std::move(action), icon, Palette::kVermilion);
  button.sound = {"fx/select"};
  return button;
}

Button& AddButton(SceneObject& parent, Name name, const Place& place, Name words, Action action, Name icon) {
  return AddLabelledButton(parent, name, place, words, std::move(action), icon, kLightPaper);
}

Button& AddIconButton(SceneObject& parent, Name name, const Place& place, Name icon, Action action,
                      Color color) {
  SceneObject& disc = AddDisc(parent, name, place, color);
  AddDiscIcon(disc, "Icon", icon);
  return MakeButton(disc, std::move(action));
}

Button& AddCloseButton(SceneObject& card, Action action) {
  Button& button = AddIconButton(card, "Close_Button", Place::TopRight(-14, -14, 56, 56), "icons/close",
                                 std::move(action));
  button.sound = {"fx/close"};
  return button;
}

Button& MakeButton(SceneObject& element, Action action) {
  Button& button = element.Add<Button>();
  button.swells = true;
  button.sound = {"fx/tap"};
  // An empty action adds no handler; the caller can still add one to onClick, as AddMuteButton
  // does.
  if (action) button.onClick.Add(std::move(action));
  return button;
}

Button& AddHitArea(SceneObject& parent, Name name, const Place& place, Action action) {
  Button& button = MakeButton(AddGroup(parent, name, place), std::move(action));
  button.showsState = false;
  return button;
}

Toggle& AddToggle(SceneObject& parent, Name name, const Place& place, Name words, bool isOn) {
  // The component sits on the group and not on the box, so the words belong to the toggle as well.
  Toggle& toggle = AddGroup(parent, name, place).Add<Toggle>();
  SceneObject& box = AddSkin(toggle.Object(), "Background", Place::Left(2, 0, 36, 36), kFieldSkin).Object();
  toggle.mark = AddIcon(box, "Checkmark", Place::At(3, 3, 40, 40), "icons/check");
  AddLabel(toggle.Object(), "Text", Place::Fill(52, 0, 0, 0), words, Align::Left);
  toggle.isOn = isOn;
  toggle.sound = {"fx/tap"};
  return toggle;
}

Toggle& AddIconToggle(SceneObject& parent, Name name, const Place& place, Name onIcon, Name offIcon) {
  Toggle& toggle = AddDisc(parent, name, place, Palette::kIndigo).Add<Toggle>();
  // Both marks fill the same spot, one for each state.
  toggle.mark = AddDiscIcon(toggle.Object(), "On", onIcon);
  toggle.offMark = AddDiscIcon(toggle.Object(), "Off", offIcon);
  toggle.swells = true;
  toggle.sound = {"fx/tap"};
  return toggle;
}

Slider& AddSlider(SceneObject& parent, Name name, const Place& place, float min, float max, float value,
                  bool wholeNumbers) {
  Slider& slider = AddGroup(parent, name, place).Add<Slider>();
  slider.minValue = min;
  slider.maxValue = max;
  slider.value = value;
  slider.wholeNumbers = wholeNumbers;
  // Half the width of the handle, so that it stays inside the element at both ends. It must be set
  // before `track`, which reads it: an element 300 wide gets a track of 260.
  slider.margin = 20;
  const Place track{{0, 0.5f}, {1, 0.5f}, Vec2(0.5f), {}, {-2 * slider.margin, 16}};
  slider.fill = AddProgressBar(slider.Object(), "Track", track, Palette::kSea);
  // The handle moves in an area with the same place as the track, which keeps it in line with the
  // fill.
  SceneObject& area = AddGroup(slider.Object(), "Handle Slide Area", track);
  slider.handle = AddDisc(area, "Handle", Place::At(0, -1, 40, 40), Palette::kGold).Get<RectTransform>();
  slider.sound = {"fx/tick"};
  return slider;
}

}  // namespace Ui
