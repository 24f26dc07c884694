/*
 * Reads the name once at the start; a later change shows only after another call of
 * InitInfosProfil.
 */
#pragma once

#include "Platform/Scene/SceneObject.h"

class Text;

// Shows the player's name.
class ProfilPanelScript : public Component {
 public:
  void Start() override { InitInfosProfil(); }

  void InitInfosProfil();

  Ref<Text> playerName;
};
