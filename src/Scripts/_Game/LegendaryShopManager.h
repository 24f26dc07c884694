#pragma once

#include <vector>

#include "Platform/Scene/SceneObject.h"

class Animator;
class ItemLegendaireScript;

// The shelves of the legendary shop.
class LegendaryShopManager : public Component {
 public:
  static inline thread_local Ref<LegendaryShopManager> lsm;

  void Awake() override;

  void SetupLegendaryShop();
  void AllObjectsStayStatic();
  void ObjectStayStatic(int id);
  void UnselectAllItems();

  std::vector<Ref<SceneObject>> legendaryObjects;  // each with an animator and a child "Panneauprix"
  std::vector<Ref<ItemLegendaireScript>> itemLegendaireScript;
  Ref<SceneObject> soldOutPanel;
  std::vector<Ref<Animator>> animControllers;
  std::vector<Ref<SceneObject>> infosPanels;
};
