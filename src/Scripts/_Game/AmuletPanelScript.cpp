#include "Scripts/_Game/AmuletPanelScript.h"

#include "Platform/Ui/Controls.h"
#include "Scripts/Class/AmuletRule.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

bool Concerns(const AmuletRule& rule, const PlayerClass& player) {
  return player.*rule.flag || player.Holds(std::string(rule.name));
}

// The text key of what keeps him from using it; empty when nothing does.
std::string Hindrance(const AmuletRule& rule, const PlayerClass& player) {
  if (player.*rule.flag) return "TextKeys.Amulet.InUse";
  if (!rule.UsableCardOf(player)) return "TextKeys.Amulet.JustBought";
  return rule.isAllowed(player) ? "" : rule.refusalKey;
}

bool HasAmuletsToShow() {
  const GameManager& game = *GameManager::gm;
  if (!game.gameLaunched || !GameManager::HasExpansion()) return false;
  const Ref<PlayerClass> player = UIManager::uim->WhoIsActivePlayer();
  return player && !UIManager::uim->IsScored() &&
         std::ranges::any_of(AmuletRule::All(),
                             [&](const AmuletRule& rule) { return Concerns(rule, *player); });
}

}  // namespace

// Turns pass while the panel is open, and a resumed match starts with amulets in hand.
void AmuletPanelScript::Update() {
  const bool hasAmulets = HasAmuletsToShow();
  UIManager::uim->amuletPlayerButton->SetActive(hasAmulets);
  if (!hasAmulets) panel->SetActive(false);
  if (panel->IsActive()) Refresh();
}

void AmuletPanelScript::Open() {
  if (!HasAmuletsToShow()) return;
  panel->SetActive(true);
  Refresh();
}

void AmuletPanelScript::Use(const std::string& name) {
  UIManager::uim->amuletSelected = name;
  UIManager::uim->UseAmulet();
  panel->SetActive(false);
}

void AmuletPanelScript::Refresh() const {
  const PlayerClass& player = *UIManager::uim->WhoIsActivePlayer();
  for (const AmuletRule& rule : AmuletRule::All()) {
    const Ref<SceneObject> row = rows->Find(rule.name);
    row->SetActive(Concerns(rule, player));
    const std::string hindrance = Hindrance(rule, player);
    row->Find("Use_Button")->SetActive(hindrance.empty());
    row->Find("Status_Text")->SetActive(!hindrance.empty());
    if (!hindrance.empty()) row->Find<ChangeTextDynamicScript>("Status_Text")->Show(hindrance);
  }
}
