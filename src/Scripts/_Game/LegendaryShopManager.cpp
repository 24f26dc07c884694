/*
 * Resets the legendary shop each time it is set up, or shows the sold-out panel once every item is
 * bought. Awake gathers the animators and signs that the reset methods later walk through, so it
 * has to run before them.
 */
#include "Scripts/_Game/LegendaryShopManager.h"

#include "Platform/Animation/Animator.h"
#include "Scripts/_Game/ItemLegendaireScript.h"

// The shop is set up in the very frame that first shows it, before anything in it has started.
void LegendaryShopManager::Awake() {
  lsm = this;
  for (const Ref<SceneObject>& object : legendaryObjects) {
    animControllers.push_back(object->Get<Animator>());
    infosPanels.push_back(object->Find("Panneauprix"));
  }
}

void LegendaryShopManager::SetupLegendaryShop() {
  // Sold out is final here: once the panel shows, nothing is reset.
  if (soldOutPanel->IsActiveInTree()) return;
  const auto isBought = [](const Ref<ItemLegendaireScript>& item) { return item->haveBeenBought; };
  if (std::ranges::all_of(itemLegendaireScript, isBought)) return soldOutPanel->SetActive(true);
  AllObjectsStayStatic();
  UnselectAllItems();
}

void LegendaryShopManager::AllObjectsStayStatic() {
  for (int id = 0; id < std::ssize(animControllers); ++id) ObjectStayStatic(id);
}

void LegendaryShopManager::ObjectStayStatic(int id) {
  // An id out of range, or an object without an animator, is passed over.
  if (id < 0 || id >= std::ssize(animControllers) || !animControllers[id]) return;
  animControllers[id]->SetInteger("ItemValue", 0);
}

void LegendaryShopManager::UnselectAllItems() {
  for (const Ref<ItemLegendaireScript>& item : itemLegendaireScript) item->UnselectItem();
  // Deselecting also hides the name signs, so a caller that shows one must do it afterwards.
  for (const Ref<SceneObject>& sign : infosPanels)
    sign->Find("Souvenir_Canvas/Souvenir_Name")->SetActive(false);
}
