#pragma once

#include <memory>
#include <set>
#include <string>

#include "Platform/Render/Picture.h"

class UiAssets;

// Draws this thread's world, at its device's screen size, into the window of the current GL context.
class FrameRenderer {
 public:
  FrameRenderer();
  ~FrameRenderer();

  void Draw();
  // Draws, and reads the picture back.
  Bitmap Capture();

  // A line for each missing picture, clipped text and missing glyph since this was last asked.
  std::set<std::string> TakeProblems();
  // The pictures and texts it draws the interface with.
  UiAssets& Assets();

 private:
  class Passes;

  std::unique_ptr<Passes> passes_;
};
