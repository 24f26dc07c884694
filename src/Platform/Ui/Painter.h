#pragma once

#include <vector>

#include "Platform/Ui/Layout.h"
#include "Platform/Ui/Text.h"

// Turns the graphics of one canvas into clipped triangles.
class Painter {
 public:
  // What an element inherits from those above it.
  struct Context {
    Color tint = kWhite;
    std::vector<Vec3> clip;  // a point p of the canvas shows where dot(edge, (p, 1)) >= 0 for every edge

    void ClipTo(const Layout::Frame& frame, bool round);
  };

  // `density` is the number of window pixels that one unit of the canvas covers.
  Painter(UiCanvasDraw& out, UiAssets& assets, float density)
      : out_(out), assets_(assets), density_(density) {}

  void Paint(const Image& image, Layout::Frame frame, Context context);
  void Paint(Text& text, Layout::Frame frame, const Context& context);

 private:
  void PaintSlices(const Image& image, const Layout::Frame& frame, const Context& context);
  void PaintClockwise(const Image& image, const Layout::Frame& frame, const Context& context);
  float TextDensity(const Layout::Frame& frame) const;
  // `part` is of the picture, in fractions with y up.
  void AddQuad(const Picture& picture, const Layout::Frame& frame, Rect part, const Context& context);

  UiCanvasDraw& out_;
  UiAssets& assets_;
  float density_;
};
