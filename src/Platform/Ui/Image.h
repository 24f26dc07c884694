#pragma once

#include "Platform/Render/Picture.h"
#include "Platform/Scene/SceneObject.h"

// Something drawn in its object's rectangle while it is enabled.
class Graphic : public Component {
 public:
  Color color = kWhite;
  bool blocksPointer = false;  // keeps pointers from whatever lies behind it
};

// A picture multiplied by the colour, or without a picture a plain rectangle of that colour.
class Image : public Graphic {
 public:
  enum class FillMethod { Rightward, Upward, Clockwise };

  explicit Image(Picture picture = {}) : picture(std::move(picture)) {}

  Picture picture;
  bool keepAspect = false;  // and then nothing is drawn without a picture
  bool covers = false;      // keeps its aspect by cropping instead
  // Nine-slice: the width, in units, of the rim that does not stretch. The picture has two pixels a unit.
  float border = 0;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Rightward;
};
