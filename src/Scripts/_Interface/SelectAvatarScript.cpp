/*
 * Stores the chosen avatar and hides the check marks of the others, so the id must be set before
 * the marks are hidden.
 */
#include "Scripts/_Interface/SelectAvatarScript.h"

#include "Scripts/PlayerPrefsScript.h"

void SelectAvatarScript::SetAvatarSelectedId(int id) {
  avatarSelectedId = id;
  PlayerPrefsScript::pps->Set_AccountAvatar(id);
}

void SelectAvatarScript::HideOtherValidationImages() {
  for (int i = 0; i < int(validationImages.size()); ++i) {
    // With id 3 the mark at index 2 is left as it is, not switched on.
    if (i + 1 != avatarSelectedId) validationImages[i]->SetActive(false);
  }
}
