/*
 * Sends both buttons through one callback, whose answer OnConfirm stores for Update to show; the
 * label is left alone until the first answer.
 */
#include "SceneTests/Delegates/DelegatesScript.h"

void DelegatesScript::Start() {
  callback = [this](bool result) { OnConfirm(result); };
  // The callback is looked up at each click, so one assigned later takes effect.
  okButton->onClick.Add(*this, [this] { callback(true); });
  cancelButton->onClick.Add(*this, [this] { callback(false); });
}

void DelegatesScript::Update() {
  if (hadCallback)
    label->text = std::string("Last result of confirm: ") + (callbackResult ? "True" : "False");
}

void DelegatesScript::OnConfirm(bool result) {
  callbackResult = result;
  hadCallback = true;
}
