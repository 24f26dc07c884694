#pragma once

#include "Platform/Scene/SceneObject.h"
#include "Scripts/Quorv/Managers/PromotionInfo.h"

namespace Quorv::ControllersAndViews {

// Marks a promotion button when a title is on sale, or else when one is new.
class CrosspromotionNotifer : public Component {
 public:
  void Awake() override;
  void OnEnable() override;

  Ref<SceneObject> newLabel, saleLabel;

 private:
  void Apply(const Managers::PromotionInfoList& list);
};

}  // namespace Quorv::ControllersAndViews
