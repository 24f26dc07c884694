/*
 * Shows the player's name and lets it be changed, switching between a display panel and an edit
 * panel. ValidName saves before it shows, because the display is filled from playerName.
 */
#include "Scripts/_Menu/MenuPanelScript.h"

#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Controls.h"

void MenuPanelScript::Init() {
  if (!Prefs::Has("PlayerName")) Prefs::SetString("PlayerName", "Player");
  playerName = Prefs::GetString("PlayerName");
  ShowCurrentNamePanel();
}

void MenuPanelScript::ShowCurrentNamePanel() {
  currentNamePanel->SetActive(true);
  currentNamePanel->Find<Text>("CurrentName_Text")->text = playerName;
  modifyNamePanel->SetActive(false);
}

void MenuPanelScript::ShowModifyNamePanel() {
  currentNamePanel->SetActive(false);
  modifyNamePanel->SetActive(true);
}

void MenuPanelScript::SaveCurrentName() {
  const std::string& typed = modifyNamePanel->Find<InputField>("InputField")->text;
  // An empty field keeps the previous name, so confirming without typing changes nothing.
  if (!typed.empty()) playerName = typed;
  Prefs::SetString("PlayerName", playerName);
}

void MenuPanelScript::ValidName() {
  SaveCurrentName();
  ShowCurrentNamePanel();
}
