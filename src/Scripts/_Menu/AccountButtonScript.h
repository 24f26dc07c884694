#pragma once

#include "Platform/Scene/SceneObject.h"

// Keeps a button's "Icon" and "Text" on the account's avatar and name, or on an invitation to log in.
class AccountButtonScript : public Component {
 public:
  void LateUpdate() override;
};
