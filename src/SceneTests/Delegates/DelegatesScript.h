#pragma once

#include <functional>

#include "Platform/Ui/Controls.h"

// A confirmation whose answer comes back through a callback, and is then shown.
class DelegatesScript : public Component {
 public:
  void Start() override;
  void Update() override;

  void OnConfirm(bool result);

  std::function<void(bool)> callback;
  bool hadCallback = false;
  bool callbackResult = false;
  Ref<Button> okButton, cancelButton;
  Ref<Text> label;
};
