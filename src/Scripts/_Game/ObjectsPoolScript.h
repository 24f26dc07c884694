/*
 * Gives other code one access point to the station cursor, set when the component wakes.
 */
#pragma once

#include "Platform/Scene/SceneObject.h"

// Holds the one station cursor.
class ObjectsPoolScript : public Component {
 public:
  static inline thread_local Ref<ObjectsPoolScript> op;
  static constexpr Vec3 kOutOfSight{-1000, -1000, 0};

  void Awake() override { op = this; }

  Ref<SceneObject> curseur;
};
