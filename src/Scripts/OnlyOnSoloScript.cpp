/*
 * Decides once, at start, so GameManager::gm and PlayerManager::pmscript must be set by then.
 */
#include "Scripts/OnlyOnSoloScript.h"

#include "Platform/Storage/Prefs.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"

void OnlyOnSoloScript::Start() {
  if (GameManager::gm->onlineGame || PlayerManager::pmscript->howManyIAPlayers == 0 ||
      Prefs::GetInt("isTutorial") == 1) {
    Object().SetActive(false);
  }
}
