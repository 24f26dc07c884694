/*
 * Shows the stored player name, even an empty one, and falls back to "Player" when none is stored.
 */
#include "Scripts/_Interface/ProfilPanelScript.h"

#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Text.h"

void ProfilPanelScript::InitInfosProfil() {
  playerName->text = Prefs::Has("PlayerName") ? Prefs::GetString("PlayerName") : "Player";
}
