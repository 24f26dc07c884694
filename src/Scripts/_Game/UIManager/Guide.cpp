/*
 * Shows the opening dialogue and switches the boxes and animations of the guide to the first inn.
 */
#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/Localization.h"
#include "Scripts/_Game/DialogueManager.h"
#include "Scripts/_Game/UIManager.h"

bool UIManager::InTutorial() {
  return Prefs::GetInt("isTutorial") == 1;
}

void UIManager::ShowIntroductionPanel() {
  introduction_Panel->SetActive(true);
  std::vector<std::string> texts;
  // The parts count from 1, so the last key is TextKeys.Introduction.SaruIntroPart4.
  for (int part = 1; part <= 4; ++part) {
    texts.push_back(Translate(fmt::format("TextKeys.Introduction.SaruIntroPart{}", part)));
  }
  DialogueManager::dm->SetDialogueBulle(Translate("TextKeys.Introduction.Saru"), 0, texts,
                                        DialogueManager::kLaunchTravelerChoice);
  DialogueManager::dm->ShowDialogueBulle();
}

void UIManager::ShowGuideBox(std::string_view box) {
  const Ref<SceneObject> shown = guideFirstInn_Panel->Find(box);
  for (const Ref<SceneObject>& child : guideFirstInn_Panel->Children()) {
    // guideIntro_Panel is passed over and keeps its state, because TriggerGuide animates it
    // separately.
    if (child != guideIntro_Panel) child->SetActive(child == shown);
  }
  guideFirstInn_Panel->SetActive(true);
}

void UIManager::HideGuideBox(std::string_view box) {
  // Hides this box alone; the panel around it stays active.
  guideFirstInn_Panel->Find(box)->SetActive(false);
}

void UIManager::TriggerGuide(std::string_view trigger) {
  guideIntro_Panel->Get<Animator>()->SetTrigger(trigger);
}
