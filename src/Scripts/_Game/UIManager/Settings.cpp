/*
 * Shows the stored settings in the menu and handles its help boxes, the sliders and the panel that
 * asks for player names. ShowSettingsMenuPanel only copies preferences into the controls, after
 * filling in missing defaults. For names, SetAskNamePanel ties the button to one player id, and
 * SavePseudoPlayer then stores the text under that id.
 */
#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr std::string_view kNameField = "Bulle_Panel/Fond_Image/Titre_Text/InputField";

void ShowMuteSwitch(const SceneObject& button, const std::string& prefix, std::string_view mutedKey) {
  // Any stored value other than 1 counts as sound on.
  const bool muted = Prefs::GetInt(mutedKey) == 1;
  button.Find(prefix + "On")->SetActive(!muted);
  button.Find(prefix + "Off")->SetActive(muted);
}

void ShowLanguage(Dropdown& dropdown) {
  const auto* language = std::ranges::find(kLanguages, Prefs::GetString("Language"), &Language::code);
  // An unknown language code leaves the dropdown as it was.
  if (language != kLanguages.end()) dropdown.value = int(language - kLanguages.begin());
}

}  // namespace

void UIManager::ShowSettingsMenuPanel() {
  // Defaults are stored before the controls read them, so a first opening shows a sensitivity of
  // 0.5 and the graphics switch on.
  if (!Prefs::Has("CameraSensitivity")) Prefs::SetFloat("CameraSensitivity", 0.5f);
  if (!Prefs::Has("EnhancedGraphics")) Prefs::SetInt("EnhancedGraphics", 1);

  menu_Panel->SetActive(true);
  ShowLanguage(*menu_Panel->Find<Dropdown>("LanguageText/Dropdown"));
  ShowMuteSwitch(*menu_Panel->Find("FXSound"), "FX", "isFxMuted");
  ShowMuteSwitch(*menu_Panel->Find("MusicSound"), "Music", "isMusicMuted");
  menu_Panel->Find<Slider>("SensitivitySlider")->value = Prefs::GetFloat("CameraSensitivity");
  menu_Panel->Find<Toggle>("HDGraphicsText/Toggle")->isOn = Prefs::GetInt("EnhancedGraphics") == 1;
}

void UIManager::ShowHelpBox(const Ref<SceneObject>& helpBox) {
  const Ref<Animator> animator = helpBox->Get<Animator>();
  animator->SetBool("isShow", !animator->GetBool("isShow"));
}

void UIManager::SetSliderValue(const Ref<SceneObject>& label) {
  // The label must sit exactly three levels below its slider.
  const Ref<SceneObject> slider = label->Parent()->Parent()->Parent();
  const float value = slider->Get<Slider>()->value;
  // Rounds to two decimals and drops trailing zeros: 0.456 becomes 0.46, and 3.0 becomes 3.
  label->Get<Text>()->text = fmt::format("{:g}", std::round(value * 100) / 100);
  // Computer players can join a lone human only.
  if (slider->Name() == "Joueur_Slider") slider->Parent()->Find("JoueurIA_Slider")->SetActive(value <= 1);
}

void UIManager::ShowAskNamePanel() {
  askName_Panel->SetActive(true);
}

void UIManager::CloseAskNamePanel() {
  askName_Panel->SetActive(false);
}

void UIManager::SetAskNamePanel(int id) {
  askName_Panel->Find<Text>("Bulle_Panel/Fond_Image/Text")->text = fmt::format("Player #{}", id);
  Signal<>& onClick =
      askName_Panel->Find<Button>("Bulle_Panel/Fond_Image/Button_ValidName/Button_Validation")->onClick;
  // Handlers add up, so without this a press could also save the name under an id from an earlier
  // call.
  onClick.Clear();
  onClick.Add(*this, [this, id] { SavePseudoPlayer(id); });
}

void UIManager::SavePseudoPlayer(int id) {
  const Ref<InputField> field = askName_Panel->Find<InputField>(kNameField);
  // With an empty field nothing is stored and the panel stays open.
  if (GameManager::gm->onlineGame || field->text.empty()) return;
  // Taking the text out also empties the field for the next player.
  PlayerManager::pmscript->pseudosplayers[id] = std::exchange(field->text, {});
  CloseAskNamePanel();
}
