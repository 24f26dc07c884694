#pragma once

#include <map>
#include <string>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Service.h"

// The named axes "Horizontal" and "Vertical" that a touch pad drives.
class InputAxes : public WorldService {
 public:
  void SetSensitivity(const std::string& axis, float sensitivity) { sensitivities_[axis] = sensitivity; }
  float Sensitivity(const std::string& axis) const;

 private:
  std::map<std::string, float> sensitivities_;
};

// While live, drags `target` over the ground: a drag of one screen height moves it by the axis's sensitivity.
class TouchPad : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  Ref<SceneObject> target;
};
