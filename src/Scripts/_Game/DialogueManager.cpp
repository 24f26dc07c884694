/*
 * Runs a speech bubble from a queue of texts. SetDialogueBulle clears the bubble, fills the queue
 * and writes the first text, and LaunchNextText then takes one text per call. Showing and hiding
 * go through two animator flags that are kept opposite while the bubble is in use. Hiding it can
 * also start the change to the traveller choice, depending on functionName.
 */
#include "Scripts/_Game/DialogueManager.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/UIManager.h"

namespace {

void ShowButtons(const SceneObject& bubble, bool next, bool end) {
  bubble.Find("Next_Button")->SetActive(next);
  bubble.Find("End_Button")->SetActive(end);
}

void Write(const SceneObject& bubble, const std::string& speaker, const std::string& words) {
  bubble.Find<Text>("Nom_Text")->text = speaker;
  bubble.Find<Text>("Dialogue_Text")->text = words;
}

}  // namespace

void DialogueManager::Awake() {
  dm = this;
  dialogueBulle->SetActive(true);
  // Kept for the later calls, which use anim unchecked, so Awake has to run before them.
  anim = dialogueBulle->Get<Animator>();
}

void DialogueManager::SetDialogueBulle(const std::string& nom, int /*imgnum*/,
                                       const std::vector<std::string>& texts,
                                       const std::string& functionNameAtEnd) {
  Init();
  // Clears both flags, so ShowDialogueBulle has to be called after SetDialogueBulle, not before
  // it.
  InitAnimator();
  if (nom.empty() || texts.empty()) {
    Log::Warning(
        "Il manque des paramètres pour afficher correctement la bulle de dialogue. "
        "(DialogueManager/Fonction SetDialogueBulle)");
    return;
  }
  dialogues.insert(dialogues.end(), texts.begin(), texts.end());
  persoName = nom;
  functionName = functionNameAtEnd;
  LaunchNextText();
}

void DialogueManager::ShowDialogueBulle() {
  anim->SetBool("hideDialogue", false);
  anim->SetBool("showDialogue", true);
}

void DialogueManager::LaunchNextText() {
  if (dialogues.empty()) return;
  Write(*dialogueBulle, persoName, dialogues.front());
  dialogues.pop_front();
  // Tested after the pop, so the button fits what is left: of two texts, the first leaves one and
  // gets Next, the second leaves none and gets End.
  if (dialogues.empty()) {
    SetCloseButton();
  } else {
    SetNextButton();
  }
}

void DialogueManager::HideDialogueBulle() {
  ShowButtons(*dialogueBulle, false, false);
  anim->SetBool("hideDialogue", true);
  anim->SetBool("showDialogue", false);
  if (functionName == kLaunchTravelerChoice) StartRoutine(CloseIntroductionPanel());
}

void DialogueManager::Init() {
  ShowButtons(*dialogueBulle, false, false);
  Write(*dialogueBulle, "", "");
}

void DialogueManager::InitAnimator() {
  anim->SetBool("hideDialogue", false);
  anim->SetBool("showDialogue", false);
}

void DialogueManager::SetNextButton() {
  ShowButtons(*dialogueBulle, true, false);
}

void DialogueManager::SetCloseButton() {
  ShowButtons(*dialogueBulle, false, true);
}

Routine DialogueManager::CloseIntroductionPanel() {
  const Ref<SceneObject> layer = UIManager::uim->canvas_UI->Find("TransitionForward_Layer");
  layer->Get<Animator>()->SetBool("isTransition", true);
  co_await Seconds(1);
  layer->Get<Image>()->color = WithAlpha(kWhite, 0);
  UIManager::uim->introduction_Panel->SetActive(false);
  // Asked again because a SetDialogueBulle during the one-second wait may have replaced
  // functionName.
  if (functionName == kLaunchTravelerChoice) UIManager::uim->ShowVoyageurPanel_New();
}
