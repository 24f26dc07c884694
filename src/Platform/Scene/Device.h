#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Core/Math.h"
#include "Platform/Render/Picture.h"
#include "Platform/Scene/Service.h"

// What the game asks of the machine, and what the machine tells it. A backend reads the requests, keeps
// the facts true and fills in the hooks; without one they keep their defaults.
class Device : public WorldService {
 public:
  static std::string_view Version();

  // Facts.
  glm::ivec2 screenSize{1280, 720};
  std::string country;  // of the system's locale, as two capitals; may be empty
  Vec3 gravity{0, 0, -1};
  float Aspect() const { return float(screenSize.x) / float(screenSize.y); }

  // Requests.
  int targetFrameRate = 30;
  int frameRateCap = 0;  // above 0, whatever a scene asks for, the window draws no more frames a second
  int antiAliasing = 0;  // samples
  bool neverSleep = false;
  bool gyroscopeEnabled = false;
  bool fullScreen = false;
  bool quitRequested = false;

  // The window's close button was pressed. A scene that asks first takes it (`TakeClose`) in its frame; one
  // that nobody takes quits at the end of the frame.
  bool closePressed = false;
  bool TakeClose() { return std::exchange(closePressed, false); }
  void EndFrame() override;

  // Scales the 3D view only, by the share of `fullSize` that `size` is. The share holds for the window as
  // it is now and after any resize, and the window and the screen size that the game reads stay as they are.
  void SetResolution(glm::ivec2 size, glm::ivec2 fullSize);
  float RenderScale() const { return renderScale_; }

  // Hooks.
  std::function<void(const std::string& url)> openUrl = [](const std::string&) {};
  std::function<std::string()> readClipboard = [] { return std::string(); };
  std::function<Bitmap()> captureScreen = [this] { return Bitmap::Blank(screenSize.x, screenSize.y); };
  // Null for bytes that are no picture, or too large a one.
  std::function<std::optional<Bitmap>(std::string_view bytes)> decodeImage = [](std::string_view) {
    return std::optional<Bitmap>();
  };
  std::function<std::string(const Bitmap&)> encodeJpg = [](const Bitmap&) { return std::string(); };

 private:
  float renderScale_ = 1;
};
