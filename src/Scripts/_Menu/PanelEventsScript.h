#pragma once

#include "Platform/Scene/Signal.h"

// Tells when its panel is shown and hidden.
class PanelEventsScript : public Component {
 public:
  void OnEnable() override { shown.Emit(); }
  void OnDisable() override { hidden.Emit(); }

  Signal<> shown, hidden;
};
