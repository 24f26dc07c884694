/*
 * Starts a tween shake whose duration follows the current frame's length.
 */
#include "Scripts/MyExtensions.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Scene/Time.h"

void MyExtensions::ShakeIt(SceneObject& g, Vec3 force, float time) {
  Tween::Shake(g, force, {.time = Time::Delta() * time});
}
