#pragma once

#include "Platform/Scene/SceneObject.h"

// Small components that move or turn their object.

class Camera;

class RotationYScript : public Component {
 public:
  explicit RotationYScript(float speed = 0) : speed(speed) {}
  void Update() override;

  float speed;  // degrees a second
};

// Faces the same way as the line from "Main Camera" to the object, until the game is over.
class LookAtCamera : public Component {
 public:
  void Update() override;

 private:
  Ref<Camera> camera_;
};

// Sends the object's NavAgent to `goal` when it starts.
class MoveCharacterScript : public Component {
 public:
  void Start() override;

  Ref<SceneObject> goal;
};

// Keeps the object's x between those of two anchors.
class CameraScript : public Component {
 public:
  void Update() override;

  Ref<SceneObject> anchorLeft;
  Ref<SceneObject> anchorRight;
};
