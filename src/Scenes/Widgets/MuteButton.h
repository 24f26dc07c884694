#pragma once

#include <functional>
#include <string>

#include "Scenes/Widgets/Widgets.h"

struct SoundSwitch;

namespace Ui {

// A button whose picture, `icon` + "-on" or "-off", tells whether a part of the sound plays. `flip` is given
// the button.
void AddMuteButton(SceneObject& parent, Name name, const Place& place, Name words, const SoundSwitch& sound,
                   const std::string& icon, std::function<void(SceneObject&)> flip);

}  // namespace Ui
