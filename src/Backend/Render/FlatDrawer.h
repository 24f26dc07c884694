#pragma once

#include <vector>

#include "Backend/Render/View.h"

// Draws blended, textured triangles into the window, in the order given and in as few calls as that allows.
// They are sharp at any render scale, since the scene hides them through its depth texture.
class FlatDrawer {
 public:
  struct Style {
    const Gl::Texture* texture = nullptr;
    bool inWorld = false;  // else positions are window pixels
    bool behindMeshes = false;
    Vec2 brushEdge{0, 0};  // where across the picture the ragged edge ends, and its width

    bool operator==(const Style&) const = default;
  };

  explicit FlatDrawer(const Gl::Texture& paper);

  void Begin(const Style& style);
  void Add(Vec3 position, Vec2 uv, Color color);
  // `span` is the part of the picture's width to show.
  void AddQuad(Vec3 lowerLeft, Vec3 across, Vec3 up, Color color, Vec2 span = {0, 1});

  // `view` may be null if nothing is in the world, and `depth` if no mesh was drawn.
  void Flush(glm::ivec2 windowSize, const View* view, const Gl::Texture* depth);

 private:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Gl::Rgba8 color;
  };

  struct Run {
    Style style;
    size_t count = 0;
  };

  void Use(const Style& style, glm::ivec2 windowSize, const View* view, const Gl::Texture* depth);

  const Gl::Texture& paper_;
  Gl::Shader shader_;
  Gl::VertexArray layout_;
  Gl::Buffer buffer_;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
};
