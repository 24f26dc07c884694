#pragma once

#include <vector>

#include "Platform/Scene/SceneObject.h"

// The choice of an avatar, shown by a check mark on it.
class SelectAvatarScript : public Component {
 public:
  void SetAvatarSelectedId(int id);
  void HideOtherValidationImages();

  int avatarSelectedId = 1;  // from 1
  std::vector<Ref<SceneObject>> validationImages;
};
