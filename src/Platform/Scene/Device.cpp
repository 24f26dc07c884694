/*
 * Turns an untaken close press into a quit request, and a resolution into a render scale.
 */
#include "Platform/Scene/Device.h"

#include <algorithm>

std::string_view Device::Version() {
  return VARNELO_VERSION;
}

void Device::EndFrame() {
  if (TakeClose()) quitRequested = true;
}

void Device::SetResolution(glm::ivec2 size, glm::ivec2 fullSize) {
  if (size.x <= 0 || fullSize.x <= 0) return;
  // A width of 960 against 1920 gives 0.5.
  renderScale_ = std::min(1.f, float(size.x) / float(fullSize.x));
}
