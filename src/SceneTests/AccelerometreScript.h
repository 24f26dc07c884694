#pragma once

#include "Platform/Scene/SceneObject.h"

// Turns and stretches a panorama a little as the device is tilted. At rest it is pitched down by 90 degrees.
class AccelerometreScript : public Component {
 public:
  void Start() override;
  void Update() override;

  Ref<SceneObject> panoramaToRotate;
  float angle = 0;          // degrees for each unit of gravity x
  float tolerance = 0;      // the gravity x beyond which the turn stops growing
  float speedMovement = 0;  // the share of the way covered in a second
  float scaleTolerance = 0;
  Quat rotationStart;
  Vec3 scaleStart{1};

 private:
  float StretchAt(float gravZ) const;
};
