#pragma once

#include <array>

#include "Platform/Scene/SceneObject.h"

// The colour of each rank's medal on an end scene, first rank first, as the scene paints them.
class RankInks : public Component {
 public:
  explicit RankInks(std::array<Color, 5> inks = {}) : inks(inks) {}

  std::array<Color, 5> inks;
};
