#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Platform/Render/Picture.h"
#include "Platform/Scene/SceneObject.h"

class Animator;

// A speech bubble in which one speaker says a queue of texts, stepped through by Next and closed by End.
class DialogueManager : public Component {
 public:
  static inline thread_local Ref<DialogueManager> dm;
  // The one end action there is.
  static constexpr const char* kLaunchTravelerChoice = "LaunchTravelerChoice";

  void Awake() override;

  // The texts come translated.
  void SetDialogueBulle(const std::string& nom, int imgnum, const std::vector<std::string>& texts,
                        const std::string& functionNameAtEnd);
  void ShowDialogueBulle();
  void LaunchNextText();
  void HideDialogueBulle();
  void Init();
  void InitAnimator();
  void SetNextButton();
  void SetCloseButton();
  Routine CloseIntroductionPanel();

  Ref<SceneObject> dialogueBulle;
  std::vector<Picture> portraits;
  Ref<Animator> anim;
  std::deque<std::string> dialogues;
  std::string persoName;
  std::string functionName;
};
