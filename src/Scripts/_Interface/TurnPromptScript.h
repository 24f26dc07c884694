#pragma once

#include "Platform/Scene/SceneObject.h"

class Image;
class Text;

// Says at all times whose turn it is and what he can do.
class TurnPromptScript : public Component {
 public:
  void LateUpdate() override;

  Ref<Text> headline, advice;
  Ref<Image> ring, portrait;
};
