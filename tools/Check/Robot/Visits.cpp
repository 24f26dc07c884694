/*
 * Plays whatever a station shows after a move, one small action per call. Visit picks the handler
 * by the camera on top, and the result tells the caller whether anything was done. Inn and shop
 * visits spend appetite_ on each attempt and leave once it is gone or nothing can be clicked; the
 * temple uses it as a target for the number of coins.
 */
#include "Check/Robot/Robot.h"
#include "Check/Soak/SoakModes.h"
#include "Platform/Render/Camera.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

std::vector<Ref<SceneObject>> Tagged(const Ref<SceneObject>& scene, std::string_view tag) {
  std::vector<Ref<SceneObject>> found = scene->Descendants();
  std::erase_if(found, [&](const Ref<SceneObject>& object) { return object->tag != tag; });
  return found;
}

bool IsInView(const Ref<SceneObject>& camera) {
  return Camera::Top() == camera->Get<Camera>();
}

}  // namespace

bool Robot::Visit() {
  const CameraNewControlsScript& view = *CameraNewControlsScript::ccs;
  // Tested before isInStationEffect, so a panorama is closed even when no station effect is
  // running.
  if (IsInView(view.cameraPanoramas)) return ClickNamed({"Leave_Button"});
  if (!view.isInStationEffect) return false;
  if (IsInView(view.cameraRelais)) return VisitInn();
  if (IsInView(view.cameraEchoppe)) return VisitShop();
  if (IsInView(view.cameraTemple)) return VisitTemple();
  for (const Ref<SceneObject>& camera :
       {view.cameraCalligraphy, view.cameraLegendaryShop, view.cameraAmulets}) {
    if (IsInView(camera)) return VisitPurchaseScene(camera->Parent());
  }
  return IsInView(view.cameraRencontre) && VisitEncounter();
}

bool Robot::Leave(const Ref<SceneObject>& scene) {
  return ClickOneOf(Hand::ButtonsInReach(scene->TryFind("CanvasSceneRelais/QuitRelais_Panel"))) ||
         ClickNamed({"Leave_Button"});
}

// One tap picks a thing up and a second buys it; the host may refuse.
bool Robot::VisitInn() {
  const Ref<SceneObject> scene = UIManager::uim->sceneRelais;
  if (appetite_ > 0 && Chance(0.3) && OrderFromTheMenu(scene)) return true;
  if (appetite_ == 0 || !ClickOneOf(Tagged(scene, "PositionRepasRelais"))) return Leave(scene);
  // Counts the attempt, not its success, so a host that keeps refusing cannot hold the robot here.
  --appetite_;
  game_.Run(0.5f);
  TapAgain();
  return true;
}

bool Robot::VisitShop() {
  const Ref<SceneObject> scene = UIManager::uim->sceneShop;
  // This tap costs no appetite_, so it can also happen after the last purchase.
  if (Chance(0.5) && ClickOneOf(Tagged(scene, "Item_CarteSouvenir"))) return true;
  if (appetite_ == 0 || !ClickOneOf(Tagged(scene, "Item_Souvenir"))) return Leave(scene);
  --appetite_;
  game_.Run(0.5f);
  TapAgain();
  return true;
}

bool Robot::VisitTemple() {
  const UIManager& ui = *UIManager::uim;
  // At least one coin is wanted even without appetite: 0 gives a target of 1, and 3 gives 3. An
  // empty purse ends the giving early.
  const bool wantsToGive = ui.indexCoin < std::max(appetite_, 1) && ui.currentPlayer->piece() > 0;
  if (!wantsToGive) return Leave(ui.sceneTemple);
  if (Chance(0.25) && OfferFromTheList(ui.sceneTemple)) return true;
  // The list gets a quarter of the tries; the rest are split evenly between clicking a coin and
  // dragging one, so that all three ways are exercised.
  if (Chance(0.5)) return ClickOneOf(Tagged(ui.sceneTemple, "Item_Coin"));
  for (const Ref<SceneObject>& coin : Tagged(ui.sceneTemple, "Item_Coin")) {
    const std::optional<Vec2> point = Hand::Reach(coin);
    if (!point) continue;
    hand.Drag(*point, *point + Vec2(0, 120));
    return true;
  }
  return false;
}

bool Robot::VisitEncounter() {
  return ClickOneOf(Hand::ButtonsInReach(UIManager::uim->sceneRencontre));
}

// The same choices from the lists beside the table and the coins.
bool Robot::OrderFromTheMenu(const Ref<SceneObject>& scene) {
  const Ref<SceneObject> menu = scene->Find("CanvasSceneRelais/MealList_Panel");
  if (!menu->IsActive() && !hand.TryClick(scene->Find("CanvasSceneRelais/MealList_Button"))) return false;
  game_.Run(0.5f);
  Objects rows = menu->Find("Relais_Panel")->Children();
  // Rows already switched on are dropped, so the click falls on a meal not yet chosen.
  std::erase_if(rows, [](const Ref<SceneObject>& row) { return row->Get<Toggle>()->isOn; });
  if (!ClickOneOf(rows)) return false;
  // Paid before the Eat button is tried. If that click fails, VisitInn goes on to the table in the
  // same call and tests appetite_ again.
  --appetite_;
  if (!hand.TryClick(menu->Find("Eat_Button"))) return false;
  Tally("inn meal asked for from the menu");
  return true;
}

bool Robot::OfferFromTheList(const Ref<SceneObject>& scene) {
  const Ref<SceneObject> list = scene->Find("CanvasSceneTemple/Offering_Panel");
  if (!list->IsActive() && !hand.TryClick(scene->Find("CanvasSceneTemple/Offering_Button"))) return false;
  game_.Run(0.5f);
  if (!ClickOneOf(Hand::ButtonsInReach(list->Find("Buttons")))) return false;
  Tally("temple offering from the list");
  return true;
}
