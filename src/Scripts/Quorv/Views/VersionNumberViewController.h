#pragma once

#include "Platform/Scene/Device.h"
#include "Platform/Ui/Text.h"

namespace Quorv::ControllersAndViews {

// Writes the game's version in the text of its own object.
class VersionNumberViewController : public Component {
 public:
  void Start() override { Get<Text>()->text = "v" + std::string(Device::Version()); }
};

}  // namespace Quorv::ControllersAndViews
