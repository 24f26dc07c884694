#pragma once

#include <span>
#include <string>
#include <vector>

#include "Backend/Gl/Objects.h"
#include "Backend/Render/AgingCache.h"
#include "Platform/Render/Renderer.h"

// Keeps meshes in buffers and draws them with the program in use. Neighbours in a list that share a mesh
// go in one call, and no uniform changes between calls.
class MeshDrawer {
 public:
  // Declares the attributes for a vertex shader, with `WorldPosition()` and `WorldNormal()`.
  static const std::string kVertexSource;

  void Draw(std::span<const MeshRenderer* const> renderers);
  // True when some of it lies between painted and bare.
  bool IsPartlyPainted(const MeshRenderer& renderer);
  void Advance(float seconds);

 private:
  struct Colors {
    void Fill(const std::vector<Color>& colors);

    Gl::Buffer buffer;
    Vec2 alphaRange;
  };

  struct Geometry {
    explicit Geometry(MeshPtr source);

    MeshPtr mesh;  // held so that its address is not reused
    Gl::VertexArray layout;
    Gl::Buffer vertices, indices;
    Colors colors;
  };

  struct OwnColors {
    Ref<SceneObject> owner;
    unsigned version = 0;
    Colors colors;
  };

  struct Instance {
    Mat4 placement;  // with the material in its last row
    Color tint;
    Vec2 alphaMap;
  };

  static Instance InstanceOf(const MeshRenderer& renderer);
  Geometry& GeometryOf(const MeshRenderer& renderer);
  const Colors& ColorsOf(const MeshRenderer& renderer);
  void DrawRun(const MeshRenderer& first, size_t start, size_t count);

  AgingCache<const Mesh*, Geometry> geometries_;
  AgingCache<const MeshRenderer*, OwnColors> ownColors_;
  std::vector<Instance> instances_;
  Gl::Buffer instanceBuffer_;
};
