#include <fmt/format.h>

#include "Check/Robot/Robot.h"
#include "Check/Soak/SoakModes.h"
#include "Scripts/Class/PlayerClass.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/UIManager.h"

// A look at his amulets once or twice a turn, and the use of one that the panel offers.
bool Robot::UseAmulets() {
  const UIManager& ui = *UIManager::uim;
  if (const Ref<SceneObject> rows = TryFindObject("Amulets_Panel/Card/Rows")) {
    Objects offered = Hand::ButtonsInReach(rows);
    // Health is the only way into the legendary shop, so it is mostly kept for a shop.
    if (!ui.sceneShop->IsActive() && Chance(0.9)) std::erase(offered, rows->Find("Health/Use_Button"));
    if (Chance(0.2) || !ClickOneOf(offered)) return false;
    Tally(fmt::format("amulet used: {}", ui.amuletSelected));
    return true;
  }
  const bool atLeisure = MayMove() || CameraNewControlsScript::ccs->isInStationEffect;
  if (amuletLooks_ == 0 || !Chance(atLeisure ? 0.4 : 0.02) || !hand.TryClick(ui.amuletPlayerButton))
    return false;
  --amuletLooks_;
  return true;
}

bool Robot::VisitPurchaseScene(const Ref<SceneObject>& scene) {
  Objects wares = Hand::ButtonsInReach(scene);
  std::erase_if(wares, [](const Ref<SceneObject>& button) { return !button->Name().ends_with(" - Button"); });
  if (purchases_ == 0 || !ClickOneOf(wares)) return Leave(scene);
  --purchases_;
  game_.Run(0.3f);
  const size_t held = UIManager::uim->currentPlayer->collection.size();
  if (ClickNamed({"Buy_Button"})) {
    const bool bought = UIManager::uim->currentPlayer->collection.size() > held;
    Tally(fmt::format("purchase {} in {}", bought ? "made" : "refused", scene->Name()));
  }
  return true;
}
