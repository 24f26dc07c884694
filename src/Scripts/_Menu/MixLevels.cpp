/*
 * Passes slider levels to the matching mixer volumes. Music and master go through
 * SilentAtTheBottom; the other levels are passed on unchanged.
 */
#include "Scripts/_Menu/MixLevels.h"

#include "Platform/Audio/AudioMixer.h"

namespace {

// The bottom of the slider is included: -40 becomes -80, while -39 stays -39. SetMasterSoundToZero
// relies on this.
float SilentAtTheBottom(float level) {
  return level <= MixLevels::kQuietest ? -80 : level;
}

}  // namespace

void MixLevels::SetSfxLvl(float sfxLvl) {
  Service<AudioMixer>().SetVolume("SfxVol", sfxLvl);
}

void MixLevels::SetMusicLvl(float musicLvl) {
  Service<AudioMixer>().SetVolume("MusicVol", SilentAtTheBottom(musicLvl));
}

void MixLevels::SetAmbianceLvl(float ambianceLvl) {
  Service<AudioMixer>().SetVolume("AmbianceVol", ambianceLvl);
}

void MixLevels::SetGUILvl(float guiLvl) {
  Service<AudioMixer>().SetVolume("GUIVol", guiLvl);
}

void MixLevels::SetMasterSoundLvl(float masterLvl) {
  Service<AudioMixer>().SetVolume("MasterVol", SilentAtTheBottom(masterLvl));
}
