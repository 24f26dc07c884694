#pragma once

#include <string>
#include <vector>

#include "Platform/Scene/SceneObject.h"

class Localization;
class Text;

// Keeps a group of texts in the current language.
class SetLocalizationTextScript : public Component {
 public:
  void Start() override;
  void OnDestroy() override;

  void OnChangeLanguage(Localization& localization);
  // Shows other keys until the next change of language.
  void SetKey(const std::vector<std::string>& keys);

  std::vector<Ref<Text>> emplacementsTextes;
  std::vector<std::string> balisesLocalizationNames;  // one a text, or none

 private:
  void RestorePowerText();
};
