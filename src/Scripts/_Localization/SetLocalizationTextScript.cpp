/*
 * Pairs a list of texts with a list of keys and rewrites them at the start and whenever the
 * language changes. SetKey does not store the keys it is given, so a change of language goes back
 * to the stored list. While travellers are being chosen, the power text on a stand is such a
 * passing one and has to be written again afterwards.
 */
#include "Scripts/_Localization/SetLocalizationTextScript.h"

#include "Platform/Scene/World.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Text.h"
#include "Scripts/Class/CharacterClass.h"
#include "Scripts/_Game/UIManager.h"

namespace {

bool IsChoosingTravellers() {
  const Ref<UIManager> ui = UIManager::uim;
  return World::Current().SceneName() == "mainLocal" && ui && ui->sceneChoixPersonnage &&
         ui->sceneChoixPersonnage->IsActive();
}

}  // namespace

void SetLocalizationTextScript::Start() {
  Service<Localization>().languageChanged.Add(*this,
                                              [this](Localization& changed) { OnChangeLanguage(changed); });
  SetKey(balisesLocalizationNames);
}

void SetLocalizationTextScript::OnDestroy() {
  if (Localization* localization = TryService<Localization>()) localization->languageChanged.Remove(*this);
}

void SetLocalizationTextScript::OnChangeLanguage(Localization&) {
  SetKey(balisesLocalizationNames);
  if (IsChoosingTravellers()) RestorePowerText();
}

void SetLocalizationTextScript::SetKey(const std::vector<std::string>& keys) {
  // Only full pairs are written: with three texts and one key, the last two texts stay as they
  // are.
  for (size_t i = 0; i < std::min(keys.size(), emplacementsTextes.size()); ++i) {
    if (emplacementsTextes[i]) emplacementsTextes[i]->text = Translate(keys[i]);
  }
}

// On a stand of the traveller choice, the first text is the power of the traveller on offer.
void SetLocalizationTextScript::RestorePowerText() {
  // The stand is looked for two levels up, so this object must have a parent.
  const Ref<SceneObject> stand = Object().Parent()->Parent();
  if (!stand || (stand->Name() != "ChoixGauche" && stand->Name() != "ChoixDroite")) return;
  // The comparison gives the index: 0 for "ChoixGauche", 1 for "ChoixDroite".
  const size_t side = stand->Name() == "ChoixDroite";
  const std::vector<Ref<CharacterClass>>& offered = UIManager::uim->saveCharacter;
  // A single key changes the first text only and leaves the others in the new language.
  if (side < offered.size() && offered[side]) SetKey({offered[side]->pouvoirDescription});
}
