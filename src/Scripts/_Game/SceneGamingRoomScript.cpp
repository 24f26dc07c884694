/*
 * Shows a die roll and its verdict. ResetScene puts up the welcome, a roll swaps it for the die,
 * and SetTextResult follows at once, without waiting for the animation. Welcome and verdict share
 * resultDialogueText, so accueilPanel tells which one is on show.
 */
#include "Scripts/_Game/SceneGamingRoomScript.h"

#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Random.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Text.h"

namespace {

// The texts below spell out 2 coins, so a new bet means changing them as well.
constexpr int kBet = 2;

std::string Verdict(int face) {
  if (face == 0)
    return "Sadly, you lose your <color=#874929>2 coins</color>. Maybe you will be luckier next time!";
  if (face == 1) {
    return "You got your <color=#874929>2 coins</color> back, maybe you will win more coins next time.";
  }
  // A face of 3 announces 2 * 3 = 6 coins.
  return fmt::format("Congratulations!\nYou win <color=#874929>{} coins</color>!", kBet * face);
}

// The welcome says how to roll with the pointer the player holds.
std::string Welcome() {
  const bool mouse = Service<Localization>().CurrentPointer() == Localization::Pointer::Mouse;
  return fmt::format(
      "Welcome to the Gaming Room!\nYou're betting <color=#874929>2 coins</color>.\n"
      "{} here to <color=#C81B18>roll the die</color> and see the result!",
      mouse ? "Click" : "Tap");
}

}  // namespace

void SceneGamingRoomScript::Start() {
  Service<Localization>().languageChanged.Add(*this, [this](Localization&) {
    // A verdict on show must not be overwritten by the welcome.
    if (accueilPanel->IsActive()) resultDialogueText->text = Welcome();
  });
}

void SceneGamingRoomScript::OnDestroy() {
  // The service may already be gone when the scene is torn down.
  if (Localization* localization = TryService<Localization>()) localization->languageChanged.Remove(*this);
}

void SceneGamingRoomScript::RollGamingRoomDie_Random() {
  // The list holds 3 twice, so two of its six places lead to that result.
  RollGamingRoomDie(gamingRoomDie_results.at(Random::Range(0, int(gamingRoomDie_results.size()))));
}

void SceneGamingRoomScript::RollGamingRoomDie(int result) {
  accueilPanel->SetActive(false);
  gamingRoomDie->SetActive(true);
  gamingRoomDieAnimator->SetInteger("Result", result);
  gamingRoomDieAnimator->SetTrigger("LaunchRoll");
  SetTextResult(result);
}

void SceneGamingRoomScript::SetTextResult(int value) {
  // A negative value leaves the text as it is, yet the panel still opens.
  if (value >= 0) resultDialogueText->text = Verdict(value);
  resultPanel->SetActive(true);
}

void SceneGamingRoomScript::ResetGamingDie() {
  gamingRoomDieAnimator->SetInteger("Result", 0);
  gamingRoomDie->SetActive(false);
}

void SceneGamingRoomScript::ResetScene() {
  resultPanel->SetActive(false);
  accueilPanel->SetActive(true);
  resultDialogueText->text = Welcome();
  ResetGamingDie();
}
