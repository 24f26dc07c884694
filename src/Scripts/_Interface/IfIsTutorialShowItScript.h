#pragma once

#include "Platform/Scene/SceneObject.h"

class Image;

// A hint image that shows only in the tutorial, and keeps coming back until it is tapped.
class IfIsTutorialShowItScript : public Component {
 public:
  void Start() override;
  void Update() override;

  void SetIsCliked() { isClicked = true; }
  void ResetIsClicked() { isClicked = false; }

  bool isClicked = false;
  Ref<Image> myImage;
};
