#include "Backend/Window/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <utility>

#include "Backend/QuietTerminal.h"
#include "Backend/Window/Desktop.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Picture.h"
#include "Platform/Storage/Content.h"

namespace {

constexpr glm::ivec2 kSmallest{640, 360};
constexpr Uint64 kFramingTime = 300;  // milliseconds

// Without a display the library quietly takes a driver that shows nothing. That is only wanted if asked for.
bool ShowsNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER");
}

// A software driver allocates and frees megabytes in every frame. Handing them back to the system each time
// costs more in page faults than the drawing itself.
void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
}

// What the display leaves free of panels and docks; empty when it cannot say.
SDL_Rect UsableArea() {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) return {};
  return area;
}

SDL_Window* Open(Window::Kind kind, glm::ivec2 size) {
  const SDL_Rect area = UsableArea();
  if (kind == Window::Kind::Desktop && area.w > 0 && area.h > 0) size = Window::Fit(size, {area.w, area.h});
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  return SDL_CreateWindow("Varnelo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::Video::Video(Kind kind) {
  KeepFreedMemory();
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // the game may ask first
  const QuietTerminal quiet;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw StartupError(fmt::format("there is no display: {}", SDL_GetError()));
  if (kind == Kind::Desktop && ShowsNothing()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw StartupError("there is no display to open a window on");
  }
}

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, glm::ivec2 size)
    : kind_(kind),
      video_(kind),
      window_(Open(kind, size), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
  if (!context_) throw StartupError(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
  if (kind == Kind::Offscreen) return;
  Log::Debug("Drawing with {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  SDL_SetWindowMinimumSize(window_.get(), kSmallest.x, kSmallest.y);
  SDL_GL_SetSwapInterval(1);
  FitInsideBorders(size);
}

glm::ivec2 Window::Fit(glm::ivec2 wanted, glm::ivec2 room) {
  const float scale = std::min({1.f, float(room.x) / float(wanted.x), float(room.y) / float(wanted.y)});
  return glm::max(glm::ivec2(Vec2(wanted) * scale), 1);
}

// The frame that a window manager puts around the window counts too. It is known only once the manager has
// framed the window, a moment after it is shown, so that moment is awaited, though not for long: a manager
// that draws no frame never reports one. A manager that does not name itself reports no frame either, but
// the window it takes into a frame of its own tells its size.
void Window::FitInsideBorders(glm::ivec2 wanted) {
  SDL_Window* window = window_.get();
  const SDL_Rect area = UsableArea();
  const bool named = Desktop::ArrangesWindows(window);
  if (area.w <= 0 || !(named || Desktop::IsManaged(window))) return;
  Desktop::Frame frame;
  for (const Uint64 given = SDL_GetTicks64() + kFramingTime;; SDL_Delay(5)) {
    SDL_PumpEvents();
    if (named) {
      if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
      if (frame.top + frame.left + frame.bottom + frame.right > 0) break;
    } else if (const std::optional<Desktop::Frame> drawn = Desktop::FrameAround(window)) {
      frame = *drawn;
      break;
    }
    if (SDL_GetTicks64() > given) return;
  }
  const glm::ivec2 room{area.w - frame.left - frame.right, area.h - frame.top - frame.bottom};
  const glm::ivec2 size = Fit(wanted, room);
  SDL_SetWindowSize(window, size.x, size.y);
  // A manager puts the frame where the window is asked to go. The library asks for that place less the frame
  // it knows of; of a manager that does not name itself it knows none, and that manager puts its frame
  // window there within the frame window's own rim.
  const glm::ivec2 corner = named ? glm::ivec2(frame.left, frame.top) : glm::ivec2(frame.rim);
  SDL_SetWindowPosition(window, area.x + corner.x + (room.x - size.x) / 2,
                        area.y + corner.y + (room.y - size.y) / 2);
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

Vec2 Window::PixelsPerPoint() const {
  glm::ivec2 points;
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  return Vec2(PixelSize()) / Vec2(glm::max(points, 1));
}

bool Window::IsMinimised() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::SetFullScreen(bool fullScreen) {
  if (std::exchange(fullScreen_, fullScreen) == fullScreen) return;
  if (fullScreen ? !Desktop::ArrangesWindows(window_.get()) : coversDisplay_) return CoverDisplay(fullScreen);
  SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Nothing else moves a window on a bare display, so a window that covers it is as good as full screen. A
// manager that does not name itself leaves the window be too, but puts its frame where the window is asked
// to go: the frame then goes round the display, outside it.
void Window::CoverDisplay(bool cover) {
  SDL_Window* window = window_.get();
  coversDisplay_ = cover;
  const Desktop::Frame frame = Desktop::FrameAround(window).value_or(Desktop::Frame{});
  const glm::ivec2 corner{frame.left - frame.rim, frame.top - frame.rim};
  if (!cover) {
    SDL_SetWindowSize(window, windowedSize_.x, windowedSize_.y);
    return SDL_SetWindowPosition(window, windowedPlace_.x - corner.x, windowedPlace_.y - corner.y);
  }
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) != 0) {
    coversDisplay_ = false;
    return Log::Warning("The window cannot fill the screen: {}", SDL_GetError());
  }
  SDL_GetWindowPosition(window, &windowedPlace_.x, &windowedPlace_.y);
  SDL_GetWindowSize(window, &windowedSize_.x, &windowedSize_.y);
  SDL_SetWindowPosition(window, display.x - corner.x, display.y - corner.y);
  SDL_SetWindowSize(window, display.w, display.h);
}

void Window::SetIcon(const Bitmap& icon) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels.data()), icon.width, icon.height,
                                         32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Present() {
  if (kind_ == Kind::Offscreen) return glFinish();
  SDL_GL_SwapWindow(window_.get());
}
