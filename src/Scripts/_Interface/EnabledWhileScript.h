#pragma once

#include <functional>

#include "Platform/Ui/Controls.h"

// Shows its object's control as disabled whenever pressing it would do nothing.
class EnabledWhileScript : public Component {
 public:
  explicit EnabledWhileScript(std::function<bool()> condition) : condition_(std::move(condition)) {}
  void Awake() override { control_ = Get<Control>(); }
  void LateUpdate() override { control_->interactable = condition_(); }

 private:
  std::function<bool()> condition_;
  Ref<Control> control_;
};
