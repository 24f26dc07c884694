/*
 * Stores a mute preference and brings the mixer and the button's two pictures into line with it.
 */
#include "Scripts/SoundSwitches.h"

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Storage/Prefs.h"

bool SoundSwitch::Restore() const {
  const bool muted = Prefs::GetInt(key) == 1;
  // Volumes are in decibels, where 0 is a normal level, so muting takes -80.
  for (const Level& level : levels)
    Service<AudioMixer>().SetVolume(level.volume, muted ? -80 : level.decibels);
  return muted;
}

bool SoundSwitch::Flip(SceneObject& button) const {
  Prefs::SetInt(key, Prefs::GetInt(key) == 1 ? 0 : 1);
  ShowOn(button);
  return Restore();
}

void SoundSwitch::ShowOn(SceneObject& button) const {
  const bool muted = Prefs::GetInt(key) == 1;
  button.Find(onPicture)->SetActive(!muted);
  button.Find(offPicture)->SetActive(muted);
}
