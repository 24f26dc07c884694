#include "Scripts/ScreenResolutionManager.h"

#include "Platform/Scene/Device.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Controls.h"

namespace {

constexpr int kWidestReference = 1080;

// In the order of the slider.
constexpr struct {
  const char* name;
  float divisor;
} kLevels[] = {{"High", 1}, {"Middle", 1.25f}, {"Low", 1.5f}};

}  // namespace

// The reference is capped at 1080 pixels wide, and a phone goes full screen at each level's size. On a
// desktop the device draws a level as a share of the window, the reference standing for the whole of it: the
// cap changes no level's share, and the window keeps the mode the player gave it.
void ScreenResolutionManager::Start() {
  const glm::ivec2 screen = Service<Device>().screenSize;
  nativeWidth = std::min(screen.x, kWidestReference);
  nativeHeight = screen.x > kWidestReference ? screen.y * kWidestReference / screen.x : screen.y;
  Prefs::SetString("ScreenResolution", "High");
  UpdateResolution();
}

void ScreenResolutionManager::UpdateResolutionPlayerPrefs() {
  for (size_t position = 0; position < std::size(kLevels); ++position) {
    if (slider->value == float(position)) Prefs::SetString("ScreenResolution", kLevels[position].name);
  }
}

void ScreenResolutionManager::UpdateResolution() {
  float divisor = 1;
  for (const auto& level : kLevels) {
    if (Prefs::GetString("ScreenResolution") == level.name) divisor = level.divisor;
  }
  // The view draws at this share of the window, whatever size the window has now or later.
  const glm::ivec2 native{nativeWidth, nativeHeight};
  Service<Device>().SetResolution(glm::ceil(Vec2(native) / divisor), native);
}
