/*
 * Shows its image during the tutorial and, until isClicked is set, turns it back on whenever it is
 * found disabled.
 */
#include "Scripts/_Interface/IfIsTutorialShowItScript.h"

#include "Platform/Ui/Image.h"
#include "Scripts/_Game/GameManager.h"

void IfIsTutorialShowItScript::Start() {
  isClicked = false;
  myImage = Get<Image>();
  myImage->SetEnabled(GameManager::gm->isTutorial);
}

void IfIsTutorialShowItScript::Update() {
  if (!isClicked && !myImage->IsEnabled() && GameManager::gm->isTutorial) myImage->SetEnabled(true);
}
