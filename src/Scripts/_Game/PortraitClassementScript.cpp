/*
 * Opens the information panel of the row's player: id 3 opens Player3_Infos.
 */
#include "Scripts/_Game/PortraitClassementScript.h"

#include <fmt/format.h>

#include "Scripts/_Game/PlayerInfosScript.h"

void PortraitClassementScript::LaunchCollection() const {
  PlayerInfosScript::OpenPanel(fmt::format("Player{}_Infos", id));
}
