#include "Platform/Scene/Device.h"

#include <algorithm>

std::string_view Device::Version() {
  return VARNELO_VERSION;
}

void Device::EndFrame() {
  if (TakeClose()) quitRequested = true;
}

void Device::SetResolution(glm::ivec2 size) {
  if (size.x <= 0) return;
  if (fullWidth_ == 0) fullWidth_ = size.x;
  renderScale_ = std::min(1.f, float(size.x) / float(fullWidth_));
}
