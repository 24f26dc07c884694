#pragma once

#include <string>
#include <vector>

#include "Platform/Render/Picture.h"
#include "Platform/Ui/TextStyle.h"

// The state of a line being edited, which scrolls to keep the caret in view instead of shrinking.
struct TextCaret {
  int index = -1;  // in bytes; negative when the text is not being edited
  bool lit = false;
  int markFrom = 0;  // the bytes that are selected or being composed
  int markTo = 0;

  bool operator==(const TextCaret&) const = default;
};

struct TextRun {
  std::string text;
  TextStyle style;
  Vec3 color;
  Vec2 box;  // in units
  float pixelsPerUnit = 0;
  std::string language;
  TextCaret caret;

  bool operator==(const TextRun&) const = default;
};

struct TextImage {
  std::shared_ptr<const Bitmap> bitmap;  // none when there is nothing to see
  glm::ivec2 offset;                     // of its top left corner from the box's, in pixels, y down
};

// What only a backend knows.
class UiAssets {
 public:
  virtual ~UiAssets() = default;

  // In pixels; zero for a missing picture.
  virtual Vec2 PictureSize(const Picture& picture) = 0;
  virtual TextImage RenderText(const TextRun& run) = 0;
};

struct UiVertex {
  Vec2 position;
  Vec2 uv;      // (0, 0) is the picture's top left
  Color color;  // multiplies the picture; not premultiplied
};

// A run of triangles, of either winding, that share a picture. Without a picture they are plain colour.
// Text comes as a Picture with a bitmap, which stays the same object until the text changes.
struct UiBatch {
  Picture picture;
  size_t first = 0;
  size_t count = 0;  // of vertices
};

// One canvas, already sliced and clipped. On the screen, positions are window pixels from the lower left;
// in the world, `matrix` takes (x, y, 0) to world space.
struct UiCanvasDraw {
  bool inWorld = false;
  bool alwaysOnTop = false;  // else meshes hide a world canvas; it never writes depth
  Mat4 matrix{1};
  std::vector<UiVertex> vertices;
  std::vector<UiBatch> batches;
};

// Everything the interface shows now, back to front: the world's canvases, then the screen's.
std::vector<UiCanvasDraw> BuildUiDrawList(UiAssets& assets);
