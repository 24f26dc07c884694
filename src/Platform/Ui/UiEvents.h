#pragma once

#include "Platform/Input/InputEvent.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Service.h"

// Gives the interface each input event before the world sees it.
class UiEvents : public WorldService {
 public:
  // True when the interface takes the event.
  bool Handle(const InputEvent& event);
};
