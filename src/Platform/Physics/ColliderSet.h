#pragma once

#include <array>
#include <vector>

#include "Platform/Physics/Collider.h"
#include "Platform/Scene/Service.h"

// The live colliders, grouped so that a query visits only those it can meet. For the Physics folder only.
struct ColliderSet : WorldService {
  std::array<std::vector<Collider*>, 32> byLayer;
  std::vector<Collider*> triggers;
};
