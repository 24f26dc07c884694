#include "Scripts/_Game/PortraitClassementScript.h"

#include <fmt/format.h>

#include "Scripts/_Game/UIManager.h"

void PortraitClassementScript::LaunchCollection() const {
  UIManager::uim->collection_Panel->SetActive(false);
  UIManager::uim->SetCollectionPanel(fmt::format("Player{}_Infos", id));
}
