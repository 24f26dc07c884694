#pragma once

#include <span>

class SceneObject;

// The player's switch for a part of the sound, kept in the preferences.
struct SoundSwitch {
  struct Level {
    const char* volume;
    float decibels;  // when not muted
  };

  // Sets the mixer from the preference. These two return whether the sound is muted.
  bool Restore() const;
  bool Flip(SceneObject& button) const;
  // Shows the one of the button's two pictures that tells the state.
  void ShowOn(SceneObject& button) const;

  const char* key;
  const char* onPicture;
  const char* offPicture;
  std::span<const Level> levels;
};

namespace SoundSwitches {

inline constexpr SoundSwitch::Level kMusicLevels[] = {{"MusicVol", -12}};
inline constexpr SoundSwitch::Level kEffectLevels[] = {{"SfxVol", 0}, {"GUIVol", 0}, {"AmbianceVol", -12}};

inline constexpr SoundSwitch kMusic{"isMusicMuted", "MusicOn", "MusicOff", kMusicLevels};
inline constexpr SoundSwitch kEffects{"isFxMuted", "FXOn", "FXOff", kEffectLevels};

}  // namespace SoundSwitches
