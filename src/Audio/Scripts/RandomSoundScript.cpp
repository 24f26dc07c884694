#include "Audio/Scripts/RandomSoundScript.h"

#include "Audio/Scripts/ClipCycle.h"

void RandomSoundScript::PlaySound() {
  // An object that has never been active has not woken, and could not be heard.
  if (audioSource && !sounds.empty()) audioSource->PlayOneShot(DrawClip(sounds));
}
