#pragma once

#include <span>
#include <string_view>

#include "Scenes/Models/Kit.h"

struct ItemModel {
  std::string_view slug;
  void (*draw)(MeshBuilder);
  void (*second)(MeshBuilder) = nullptr;  // a dish's second serving, in other ware
};

std::span<const ItemModel> DishModels();
std::span<const ItemModel> SouvenirModels();
std::span<const ItemModel> TreasureModels();  // the legendary souvenirs and the game's tokens

// Ornaments that several items share, lying flat.
void DrawLeaf(MeshBuilder m, float length);
void DrawBlossom(MeshBuilder m, float radius, Color petals);
// Stands a flat ornament up to face -z.
MeshBuilder Upright(MeshBuilder m);
