#pragma once

#include <string>

#include "Platform/Scene/SceneObject.h"

// What is written under a card's picture while it is zoomed.
class CardCaption : public Component {
 public:
  std::string title;     // a text key, or a name shown as it stands
  std::string rulesKey;  // what the card does
};
