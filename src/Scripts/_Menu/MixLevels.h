#pragma once

#include "Platform/Scene/SceneObject.h"

// The handlers of volume sliders, in decibels.
class MixLevels : public Component {
 public:
  // At this level and below, music and the master volume are silent.
  static constexpr float kQuietest = -40;

  void SetSfxLvl(float sfxLvl);
  void SetMusicLvl(float musicLvl);
  void SetAmbianceLvl(float ambianceLvl);
  void SetGUILvl(float guiLvl);
  void SetMasterSoundLvl(float masterLvl);
  void SetMasterSoundToZero() { SetMasterSoundLvl(kQuietest); }
  void SetMasterSoundToOne() { SetMasterSoundLvl(0); }
};
