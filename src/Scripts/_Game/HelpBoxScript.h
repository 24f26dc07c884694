#pragma once

#include "Platform/Scene/SceneObject.h"

// The question mark beside a tapped station, which opens the page about its kind.
class HelpBoxScript : public Component {
 public:
  void ShowPopUp() const { popup->SetActive(true); }
  void HidePopUp() const { popup->SetActive(false); }

  Ref<SceneObject> popup;
};
