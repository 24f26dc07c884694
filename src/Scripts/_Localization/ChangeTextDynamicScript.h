#pragma once

#include <string>

#include "Platform/Scene/SceneObject.h"

class Localization;
class Text;

// Keeps one text in the current language. Without a key it leaves the text alone.
class ChangeTextDynamicScript : public Component {
 public:
  void Start() override;
  void OnDestroy() override;

  void OnChangeLanguage(Localization& localization);
  // Shows the text of `key` now, and again after every change of language.
  void Show(std::string key);

  Ref<Text> emplacementText;
  std::string baliseLocalizationName;
};
