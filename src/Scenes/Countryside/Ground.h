#pragma once

#include "Platform/Render/Mesh.h"

// The meshes of one chunk of the terrain, in the world's space.
namespace Ground {

MeshPtr Drawn(int chunk);
// Rough shapes for rays to meet.
MeshPtr Land(int chunk);
MeshPtr Water(int chunk);

}  // namespace Ground
