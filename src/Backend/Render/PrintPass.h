#pragma once

#include <optional>

#include "Backend/Render/View.h"

// Finishes the colour blocks as a print in the window: the ink outline, smooth edges, the camera's image
// effects and the grain of the paper.
class PrintPass {
 public:
  explicit PrintPass(const Gl::Texture& paper);

  // `smooth` asks for edges to be smoothed even where no effect needs a second pass.
  void Draw(const View& view, const Gl::Texture& colors, const Gl::Texture& depth, bool smooth);

 private:
  struct Buffers {
    explicit Buffers(glm::ivec2 size);

    Gl::Target inked;
    Gl::Target small, blurred;
  };

  void Ink(const View& view, const Gl::Texture& colors, const Gl::Texture& depth);
  void Blur();
  void Finish(const View& view, const Gl::Texture& depth);
  // From this frame's clip space to the last one's, if the camera has moved on without a cut.
  std::optional<Mat4> FollowCamera(const View& view);
  void Cover() const;

  const Gl::Texture& paper_;
  Gl::Shader ink_, blur_, finish_;
  Gl::VertexArray noAttributes_;
  std::optional<Buffers> buffers_;  // none while the ink goes straight to the window
  Mat4 lastToClip_;
  long lastFrame_ = -1;
  const Camera* lastCamera_ = nullptr;
};
