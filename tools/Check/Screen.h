#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "Backend/Render/FrameRenderer.h"
#include "Backend/Window/Window.h"

// The real renderer with no display, drawing this thread's world:
//
//   Screen().Save("board.png");
//
// Make it before loading a scene if the scene should see its size and its hooks. Keep one at a time.
class Screen {
 public:
  // As large as the world's device says.
  Screen();
  explicit Screen(glm::ivec2 size);
  ~Screen();

  // Gives the running world this screen's size and the image hooks; a relaunched world needs them again.
  void Attach();

  // Returns once the frame is finished.
  void Draw();
  Bitmap Capture() { return renderer_.Capture(); }
  // Logs an error if the PNG cannot be written.
  void Save(const std::filesystem::path& file);

  // Missing pictures, clipped texts and missing glyphs since this was last asked.
  std::set<std::string> TakeProblems() { return renderer_.TakeProblems(); }
  UiAssets& Assets() { return renderer_.Assets(); }

 private:
  glm::ivec2 size_;
  Window window_;
  FrameRenderer renderer_;
};
