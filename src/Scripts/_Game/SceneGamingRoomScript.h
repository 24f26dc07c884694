#pragma once

#include <array>

#include "Platform/Scene/SceneObject.h"

class Animator;
class Text;

// The gaming room: a bet, a roll of the die and the host's verdict. It only shows the roll, and pays nothing.
class SceneGamingRoomScript : public Component {
 public:
  void Start() override;
  void OnDestroy() override;

  void RollGamingRoomDie_Random();
  void RollGamingRoomDie(int result);
  void SetTextResult(int value);
  void ResetGamingDie();
  void ResetScene();

  Ref<SceneObject> gamingRoomDie;
  Ref<Animator> gamingRoomDieAnimator;
  Ref<Text> resultDialogueText;
  Ref<SceneObject> accueilPanel, resultPanel;
  std::array<int, 6> gamingRoomDie_results{0, 1, 2, 3, 3, 4};  // multiples of the bet
};
