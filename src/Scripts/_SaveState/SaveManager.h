#pragma once

#include "Platform/Scene/SceneObject.h"

// The one saved offline game.
class SaveManager : public Component {
 public:
  static inline thread_local Ref<SaveManager> sm;

  bool SaveGame();  // false when nothing was written
  bool CheckIfSaveExists() const;
  void DeleteSave();
};
