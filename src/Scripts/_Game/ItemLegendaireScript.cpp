/*
 * Turns the taps on a legendary item into a selection, then a purchase that takes it off its
 * shelf.
 */
#include "Scripts/_Game/ItemLegendaireScript.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Text.h"
#include "Scripts/Class/CardClass.h"
#include "Scripts/_Game/LegendaryShopManager.h"
#include "Scripts/_Game/UIManager.h"

void ItemLegendaireScript::SelectItem() {
  if (isSelected) return BuyItem();
  // These two calls reset this item as well, so they must precede the lines that select it.
  LegendaryShopManager::lsm->AllObjectsStayStatic();
  LegendaryShopManager::lsm->UnselectAllItems();
  panneauName->Find<Text>("Name_Text")->text = cardAttributed->nom;
  panneauName->SetActive(true);
  animController->SetInteger("ItemValue", idAnim);
  isSelected = true;
}

void ItemLegendaireScript::BuyItem() {
  UIManager::uim->SelectLegendaryItem(cardAttributed->nom);
  // After a refusal the item stays selected, so the next tap tries to buy again.
  if (!UIManager::uim->BuyLegendaryItem()) {
    return Log::Debug("Cet objet légendaire \"{}\" n'a pas pu être acheté.", cardAttributed->nom);
  }
  Object().SetActive(false);
  haveBeenBought = true;
  if (!objetJumeau || !objetJumeau->IsActiveInTree()) panneauName->Parent()->Parent()->SetActive(false);
}
