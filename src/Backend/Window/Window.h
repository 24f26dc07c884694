#pragma once

#include <memory>

#include "Platform/Core/Math.h"

struct Bitmap;
struct SDL_Window;

// A window with a current OpenGL ES 3 context.
class Window {
 public:
  enum class Kind { Desktop, Offscreen };

  // Throws a StartupError when there is no display or no OpenGL ES 3. On a desktop the window shrinks,
  // keeping its shape, until it fits the room that the display leaves free.
  Window(Kind kind, glm::ivec2 size);

  // The largest size of the shape of `wanted`, and no larger, that fits in `room`.
  static glm::ivec2 Fit(glm::ivec2 wanted, glm::ivec2 room);

  glm::ivec2 PixelSize() const;
  // Window pixels to each of the points in which the system reports the mouse.
  Vec2 PixelsPerPoint() const;
  bool IsMinimised() const;

  // Where no window manager can honour the request, the window itself covers the display and later goes back.
  void SetFullScreen(bool fullScreen);
  void SetIcon(const Bitmap& icon);
  // Shows what was drawn; off screen, waits until it has been drawn.
  void Present();

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video();
  };

  void FitInsideBorders(glm::ivec2 wanted);
  void CoverDisplay(bool cover);

  Kind kind_;
  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  bool fullScreen_ = false;
  bool coversDisplay_ = false;                   // placed over the display by hand
  glm::ivec2 windowedPlace_{}, windowedSize_{};  // where it stood before
};
