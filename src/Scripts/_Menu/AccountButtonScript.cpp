/*
 * Refreshes the button each frame from the account preferences, so a change of account shows at
 * once. An empty account name counts as not logged in and brings the title and the person icon.
 */
#include "Scripts/_Menu/AccountButtonScript.h"

#include "Platform/Text/Localization.h"
#include "Platform/Ui/Text.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"

void AccountButtonScript::LateUpdate() {
  const PlayerPrefsScript& prefs = *PlayerPrefsScript::pps;
  const bool named = !prefs._accountName.empty();
  Object().Find<Text>("Text")->text = named ? prefs._accountName : Translate("TextKeys.Account.Title");
  Object().Find<Image>("Icon")->picture =
      named ? DatabaseServerAPI::api->AvatarPicture(prefs._accountAvatar) : Picture{"icons/person"};
}
