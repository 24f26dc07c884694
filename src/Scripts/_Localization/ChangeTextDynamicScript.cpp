/*
 * Listens for language changes from Start to OnDestroy and rewrites its text on each one. Show
 * replaces the stored key and writes at once, so the new key also survives the next change.
 */
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

#include "Platform/Text/Localization.h"
#include "Platform/Ui/Text.h"

void ChangeTextDynamicScript::Start() {
  Localization& localization = Service<Localization>();
  localization.languageChanged.Add(*this, [this](Localization& changed) { OnChangeLanguage(changed); });
  OnChangeLanguage(localization);
}

void ChangeTextDynamicScript::OnDestroy() {
  // The service may be gone by now, so its absence is accepted. If it is there, the callback must
  // go, because it holds `this`.
  if (Localization* localization = TryService<Localization>()) localization->languageChanged.Remove(*this);
}

void ChangeTextDynamicScript::OnChangeLanguage(Localization& localization) {
  if (!baliseLocalizationName.empty()) emplacementText->text = localization.Text(baliseLocalizationName);
}

void ChangeTextDynamicScript::Show(std::string key) {
  baliseLocalizationName = std::move(key);
  OnChangeLanguage(Service<Localization>());
}
