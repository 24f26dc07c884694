/*
 * Draws the world offscreen and lends its device the hooks for screenshots and image coding.
 */
#include "Check/Screen.h"

#include "Backend/Images/Images.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Device.h"
#include "Platform/Storage/Files.h"

Screen::Screen() : Screen(Service<Device>().screenSize) {}

Screen::Screen(glm::ivec2 size) : size_(size), window_(Window::Kind::Offscreen, size) {
  Attach();
}

// The capture hook set by Attach points to this object, so it is replaced by one that holds only
// the size and returns a blank picture. The world may already be gone, hence TryService.
Screen::~Screen() {
  if (Device* device = TryService<Device>())
    device->captureScreen = [size = size_] { return Bitmap::Blank(size.x, size.y); };
}

void Screen::Attach() {
  Device& device = Service<Device>();
  device.screenSize = size_;
  device.captureScreen = [this] { return Capture(); };
  device.decodeImage = Images::Decode;
  device.encodeJpg = Images::EncodeJpg;
}

void Screen::Draw() {
  renderer_.Draw();
  window_.Present();
}

void Screen::Save(const std::filesystem::path& file) {
  const std::string png = Images::EncodePng(Capture());
  if (png.empty() || !Files::Replace(std::filesystem::absolute(file), png))
    Log::Error("Cannot write {}", file.string());
}
