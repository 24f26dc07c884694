/*
 * Connects the settings controls with the stored preferences and the device. At the start of the
 * menu the stored values are applied and shown; afterwards each handler puts a change into force
 * and saves it. The graphics sliders hold positions rather than values, and ValueAt and ShowOn
 * translate between the two through a table. Language changes all pass through
 * ChangeLanguageGameByString, whether they come from the dropdown or from the stored preference.
 */
#include <algorithm>
#include <span>

#include "Platform/Scene/Device.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/FrameRates.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/SoundSwitches.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

namespace {

// By slider position.
constexpr std::array kAliasingLevels{0, 2, 4, 8};

// Expects a slider that moves in whole steps: on the aliasing slider, position 2 gives 4. A value
// between two steps or past the end matches nothing and gives 0.
int ValueAt(const Slider& slider, std::span<const int> values) {
  for (size_t position = 0; position < values.size(); ++position) {
    if (slider.value == float(position)) return values[position];
  }
  return 0;
}

void WriteOnHandle(const Slider& slider, int value) {
  slider.Object().Find<Text>("Handle Slide Area/Handle/Text")->text = std::to_string(value);
}

void SetIfMissing(const char* key, int value) {
  if (!Prefs::Has(key)) Prefs::SetInt(key, value);
}

// The reverse of ValueAt: an aliasing level of 8 moves the slider to position 3. A value that is
// not in the table is still written on the handle, but the slider stays where it is.
void ShowOn(Slider& slider, std::span<const int> values, int value) {
  WriteOnHandle(slider, value);
  const auto position = std::ranges::find(values, value);
  if (position != values.end()) slider.value = float(position - values.begin());
}

}  // namespace

void GameManagerMenuScript::ShowSettingsMenuPanel() {
  settingsMenuPanel->SetActive(true);
  // The dropdown's entries must stand in the order of kLanguages, since the index is used in both
  // directions. An unknown code leaves the selection unchanged.
  const auto stored = std::ranges::find(kLanguages, Prefs::GetString("Language"), &Language::code);
  if (stored != kLanguages.end()) {
    settingsMenuPanel->Find<Dropdown>("LanguageText/Dropdown")->value = int(stored - kLanguages.begin());
  }
  SoundSwitches::kEffects.ShowOn(*settingsMenuPanel->Find("FXSound"));
  SoundSwitches::kMusic.ShowOn(*settingsMenuPanel->Find("MusicSound"));
}

void GameManagerMenuScript::ChangeLanguageGame(const Dropdown& liste) {
  // An index outside the list falls back to the first language instead of reading past the table.
  const bool listed = liste.value >= 0 && liste.value < int(kLanguages.size());
  ChangeLanguageGameByString(std::string(kLanguages[listed ? liste.value : 0].code));
}

void GameManagerMenuScript::ChangeLanguageGameByString(const std::string& lang) {
  Localization& localization = Service<Localization>();
  localization.SetLanguage(lang);
  // The code is read back from the localization, so what is stored is the language actually in
  // force, even if it differs from the one requested.
  currentLanguage = localization.Current().code;
  PlayerPrefsScript::pps->Set_Language(currentLanguage);
  // Textures and addresses are dropped together, so neither list keeps entries from before the
  // change.
  adsTextures.clear();
  adsUrls.clear();
}

void GameManagerMenuScript::SetSoundEffectsAtStart() {
  // The members mirror the switches; MuteMusic and MuteFX renew them from the state that Flip
  // returns.
  fxMuted = SoundSwitches::kEffects.Restore();
  musicMuted = SoundSwitches::kMusic.Restore();
}

void GameManagerMenuScript::MuteMusic(SceneObject& button) {
  musicMuted = SoundSwitches::kMusic.Flip(button);
}

void GameManagerMenuScript::MuteFX(SceneObject& button) {
  fxMuted = SoundSwitches::kEffects.Flip(button);
}

void GameManagerMenuScript::InitAdvancedGraphicsPanel() {
  // The defaults must be written before the reads below, which then find a value on the first run
  // too.
  SetIfMissing("EnhancedGraphics", 0);
  SetIfMissing("AntiAliasing", 0);
  SetIfMissing("Framerate", 30);
  enhancedToggle->isOn = Prefs::GetInt("EnhancedGraphics") == 1;
  const int level = Prefs::GetInt("AntiAliasing");
  Service<Device>().antiAliasing = level;
  ShowOn(*aliasingSlider, kAliasingLevels, level);
  // The rate that the player chose is kept and in force after a restart, so the slider shows it.
  const int rate = FrameRates::Stored();
  Service<Device>().targetFrameRate = rate;
  ShowOn(*framerateSlider, FrameRates::kChoices, rate);
}

// Position 3, for example, sets the device to 8, stores 8 and writes 8 on the handle. The stored
// number is the level, not the position, as InitAdvancedGraphicsPanel expects.
void GameManagerMenuScript::SetAliasing(const Slider& slider) {
  const int level = ValueAt(slider, kAliasingLevels);
  Service<Device>().antiAliasing = level;
  Prefs::SetInt("AntiAliasing", level);
  WriteOnHandle(slider, level);
}

void GameManagerMenuScript::SetFramerate(const Slider& slider) {
  // Uses the same table as InitAdvancedGraphicsPanel, so a stored rate leads back to its slider
  // position.
  const int rate = ValueAt(slider, FrameRates::kChoices);
  Service<Device>().targetFrameRate = rate;
  Prefs::SetInt("Framerate", rate);
  WriteOnHandle(slider, rate);
}

void GameManagerMenuScript::SetEnhancedGraphics(const Toggle& toggle) {
  if (toggle.isOn) {
    PlayerPrefsScript::pps->Set_HDGraphics();
  } else {
    PlayerPrefsScript::pps->Reset_HDGraphics();
  }
}

void GameManagerMenuScript::SetResolutionWindows() {
  Service<Device>().fullScreen = true;
}
