#pragma once

#include "Platform/Scene/SceneObject.h"

class Animator;
class CardClass;

// One legendary souvenir on its shelf. A first tap selects it, a second buys it.
class ItemLegendaireScript : public Component {
 public:
  void SelectItem();
  void UnselectItem() { isSelected = false; }

  Ref<CardClass> cardAttributed;
  int idAnim = 0;  // the "ItemValue" that shows it selected
  Ref<Animator> animController;
  Ref<SceneObject> panneauName;  // shared with its twin
  Ref<SceneObject> objetJumeau;
  bool isSelected = false;
  bool haveBeenBought = false;

 private:
  void BuyItem();
};
