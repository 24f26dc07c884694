#pragma once

#include <optional>
#include <vector>

#include "Backend/Render/MeshDrawer.h"
#include "Backend/Render/ShadowMap.h"
#include "Backend/Render/View.h"

// The colour blocks of the print: meshes in flat tones, shadowed, washed and hazed. The alpha that it
// leaves says how strongly each pixel takes ink: up to a half for silhouettes, and beyond that for creases.
class MeshPass {
 public:
  explicit MeshPass(const Gl::Texture& paper);

  // Returns false, having drawn nothing, when no mesh is in view.
  bool Draw(const View& view, int samples);
  const Gl::Texture& Colors() const { return buffers_->colors.texture; }
  const Gl::Texture& Depth() const { return buffers_->depth; }
  void Advance(float seconds) { drawer_.Advance(seconds); }

 private:
  using Meshes = std::vector<const MeshRenderer*>;

  enum class Coat { Even, Washed, Translucent };

  struct Multisampled {
    Multisampled(glm::ivec2 size, int samples);

    Gl::Renderbuffer colors, depth;
    Gl::Framebuffer framebuffer;
  };

  struct Buffers {
    Buffers(glm::ivec2 size, int samples);

    int samples;
    Gl::Target colors;
    Gl::Texture depth;
    std::optional<Multisampled> multisampled;
  };

  void Begin(const View& view, int samples);
  void DrawOpaque(const View& view, const Meshes& meshes);
  void DrawTranslucent(const View& view, Meshes meshes);
  void DrawWith(const View& view, const Meshes& meshes, Coat coat);

  const Gl::Texture& paper_;
  Gl::Shader shader_;
  MeshDrawer drawer_;
  std::optional<ShadowMap> shadows_;
  std::optional<Buffers> buffers_;
};
