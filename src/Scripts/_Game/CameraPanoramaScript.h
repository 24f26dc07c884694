#pragma once

#include <string>

#include "Platform/Scene/SceneObject.h"

// Keeps the view camera, which the player drags sideways, between the markers of the panorama shown.
class CameraPanoramaScript : public Component {
 public:
  void Update() override;

  void SetCameraLimit();

  std::string panoramaShowed;
  Ref<SceneObject> startPosRiziere, startPosMontagne, startPosMer;
  Ref<SceneObject> stopPosRiziere, stopPosMontagne, stopPosMer;
  float posStartX = 0;  // the upper bound of the camera's world x
  float posStopX = 0;
};
