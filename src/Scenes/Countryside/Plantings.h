#pragma once

#include <vector>

#include "Scenes/Models/MeshBuilder.h"

// One thing that stands in the countryside.
struct Planting {
  // What it is batched with: trees sway, and ground cover has neither outline nor shadow.
  enum class Layer { Trees, Props, Cover };

  void (*draw)(MeshBuilder);
  Layer layer;
  Vec3 position;
  float yaw;
  float scale;
  float radius;  // of the ground it keeps for itself
  bool behindRoad;
};

// The same in every match.
const std::vector<Planting>& PlantingsOf(int chunk);
