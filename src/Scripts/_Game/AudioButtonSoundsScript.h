/*
 * Plays the clip that matches the selected kind through the AudioSource fetched in Awake, so Awake
 * must run before SetButtonSound.
 */
#pragma once

#include "Platform/Audio/AudioSource.h"

// Answers a press with one of three sounds, on its object's AudioSource.
class AudioButtonSoundsScript : public Component {
 public:
  enum class ButtonSounds { OK, NOPE, COLLECTION, Default };

  void Awake() override { audioSource = Get<AudioSource>(); }

  // Plays at once and changes no field. Default matches none of the tests, so a button left at it
  // stays silent.
  void SetButtonSound() const {
    if (soundSelection == ButtonSounds::OK) audioSource->PlayOneShot(touchButtonOkSound);
    if (soundSelection == ButtonSounds::NOPE) audioSource->PlayOneShot(touchButtonNopeSound);
    if (soundSelection == ButtonSounds::COLLECTION) audioSource->PlayOneShot(touchCollectionButtonSound);
  }

  ButtonSounds soundSelection = ButtonSounds::Default;
  AudioClip touchButtonOkSound{"fx/select"};
  AudioClip touchButtonNopeSound{"fx/refuse"};
  AudioClip touchCollectionButtonSound{"fx/page"};
  Ref<AudioSource> audioSource;
};
