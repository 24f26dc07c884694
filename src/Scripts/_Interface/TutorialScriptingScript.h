#pragma once

#include "Platform/Scene/SceneObject.h"

class PlayerClass;
class StationClass;

// The camera moves of the guide's lessons. It sits on the board camera.
class TutorialScriptingScript : public Component {
 public:
  static inline thread_local Ref<TutorialScriptingScript> tuto;

  void Awake() override { tuto = this; }

  static Ref<StationClass> GetStationByID(int id);
  static Ref<PlayerClass> GetPlayerByID(int id);
  static void MoveCameraToStationByID(int id);
  static void MoveCameraToPlayerByID(int id);
  void ZoomCamera();
  void ZoomAutoOnUpdateCallBack(Vec3 value) { Object().SetLocalPosition(value); }
};
