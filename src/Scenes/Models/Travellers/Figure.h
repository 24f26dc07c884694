#pragma once

#include <string_view>

#include "Scenes/Models/Kit.h"

// What sets one traveller apart. All share one body, 1.75 tall to the crown, which `build` then stretches.
struct Figure {
  enum class Cut { Robe, Jacket };
  enum class Weave { Plain, Stripes, Checks };
  enum class Look { Bright, Smiling, Hidden };
  using Part = void (*)(MeshBuilder);

  std::string_view name;
  Color cloth;
  Color trim;  // the hem and cuffs, and the weave's second ink
  Cut cut = Cut::Robe;
  Weave weave = Weave::Plain;
  Vec2 build{1, 1};  // girth and height
  Color skin = Palette::kSkin;
  Color hair = Palette::kInk;
  Look look = Look::Bright;
  Part head = nullptr;  // drawn about the centre of the head, a ball of radius 0.33
  Part hand = nullptr;  // drawn upright about the hand that carries
  Part back = nullptr;  // drawn about the feet, on the body
};

std::span<const Figure> AllFigures();
// Null for an unknown name.
const Figure* FindFigure(std::string_view name);
