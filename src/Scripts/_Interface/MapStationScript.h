#pragma once

#include "Platform/Scene/SceneObject.h"

class Image;
class StationClass;

// A station's badge on the journey map: faded once the player on turn has passed it, larger while selected.
class MapStationScript : public Component {
 public:
  explicit MapStationScript(Ref<StationClass> station) : station_(std::move(station)) {}
  void Awake() override;
  void LateUpdate() override;

 private:
  Ref<StationClass> station_;
  Ref<Image> badge_;
};
