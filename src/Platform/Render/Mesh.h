#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"

// Triangles with a normal and a colour a vertex. The alpha of a colour is not opacity but bareness:
// 1 is unpainted paper, 0 fully painted. For a front face a, b, c, cross(b - a, c - a) points outward.
struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  std::vector<uint32_t> indices;
  Bounds bounds;

  void RecalculateBounds();
};

using MeshPtr = std::shared_ptr<const Mesh>;

// The mesh called `key`, made once and shared by every scene and world, since it never changes.
MeshPtr SharedMesh(const std::string& key, const std::function<Mesh()>& make);
