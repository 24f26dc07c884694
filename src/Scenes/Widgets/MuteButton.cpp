/*
 * Dresses an ordinary button with an "on" and an "off" picture on one spot and starts with "on"
 * showing; a click does no more than call `flip` with the button.
 */
#include "Scenes/Widgets/MuteButton.h"

#include "Scripts/SoundSwitches.h"

void Ui::AddMuteButton(SceneObject& parent, Name name, const Place& place, Name words,
                       const SoundSwitch& sound, const std::string& icon,
                       std::function<void(SceneObject&)> flip) {
  // The pictures are pale, so they need a dark disc under them.
  SceneObject& button = AddButton(parent, name, place, words, {}, "board/disc").Object();
  button.Find<Image>("Icon")->color = Palette::kIndigo;
  button.Find<RectTransform>("Icon")->Set(Place::Left(10, 2, 40, 40));
  // Centred on the disc: 17 + 13 and 10 + 20 both give 30.
  const Place onDisc = Place::Left(17, 2, 26, 26);
  AddIcon(button, sound.onPicture, onDisc, icon + "-on");
  AddIcon(button, sound.offPicture, onDisc, icon + "-off").Object().SetActive(false);
  button.Get<Button>()->onClick.Add([&button, flip = std::move(flip)] { flip(button); });
}
