#pragma once

#include <string_view>

#include "Scenes/Models/Kit.h"

// One kind of station. Its drawing is centred on the plot, with the road's edge at z = -2.
struct Building {
  std::string_view kind;
  std::string_view objectName;
  Color color;
  void (*draw)(MeshBuilder);
  Vec3 vapour;  // where its smoke or steam rises; zero for none
};

std::span<const Building> AllBuildings();
const Building& BuildingOf(std::string_view kind);

// Places on a plot that the drawing leaves free for things that move.
inline constexpr Vec3 kPigPen{1.45f, 0, -0.75f};
inline constexpr Vec3 kSpringPool{-0.2f, 0.3f, -0.35f};
inline constexpr Vec3 kSignPost{-2.45f, 0, -1.95f};
