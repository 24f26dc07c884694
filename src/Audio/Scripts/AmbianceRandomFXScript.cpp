/*
 * An update that finds isPlaying clear sets it again and starts the first delay of each player it
 * can find.
 */
#include "Audio/Scripts/AmbianceRandomFXScript.h"

#include "Audio/Scripts/ShuffleFXAmbScript.h"

void AmbianceRandomFXScript::Update() {
  if (!std::exchange(isPlaying, true)) LaunchFX();
}

void AmbianceRandomFXScript::LaunchFX() {
  for (const Ref<SceneObject>& object : soundsFX) {
    const Ref<ShuffleFXAmbScript> player = object ? object->TryGet<ShuffleFXAmbScript>() : nullptr;
    if (player) StartRoutine(player->LaunchSounds());
  }
}
