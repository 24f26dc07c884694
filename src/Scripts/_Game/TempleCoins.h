#pragma once

#include <array>

#include "Platform/Core/Math.h"

// Where the coins of an offering lie before the temple's camera: the next to be thrown, and the two that
// wait.
struct TempleCoinPlace {
  Vec3 position;
  float scale;
};

inline constexpr std::array<TempleCoinPlace, 3> kTempleCoinPlaces{
    {{{0, -0.7f, 4.24f}, 1}, {{-0.542f, -0.786f, 4.184f}, 0.5f}, {{-0.946f, -0.786f, 4.184f}, 0.5f}}};
