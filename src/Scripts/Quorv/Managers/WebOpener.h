/*
 * Passes an address unchanged to the device service to open.
 */
#pragma once

#include "Platform/Scene/Device.h"

namespace Quorv::Managers::WebOpener {

inline void OpenURL(const std::string& url) {
  Service<Device>().openUrl(url);
}

}  // namespace Quorv::Managers::WebOpener
