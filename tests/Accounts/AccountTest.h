/*
 * Gives the account tests one fixture with short ways to reach the running menu, the texts on its
 * screens and the account data that the device keeps. Api, Menu and TextAt dereference singletons
 * and scene objects without a check, so the menu has to be loaded before a test uses them.
 */
#pragma once

#include "Check/Accounts/AccountPath.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Platform/Storage/Settings.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"
#include "Support/WorldTest.h"

// A test in the real menu.
class AccountTest : public WorldTest {
 public:
  static DatabaseServerAPI& Api() { return *DatabaseServerAPI::api; }
  static GameManagerMenuScript& Menu() { return *GameManagerMenuScript::gm; }
  static std::string Words(const std::string& key) { return Translate("TextKeys.Account." + key); }
  static std::string TextAt(std::string_view path) { return FindObject(path)->Get<Text>()->text; }
  // A secret that is not stored reads as an empty string.
  static std::string Secret(const std::string& key) {
    return Service<ProtectedStore>().Read(key).value_or("");
  }

  // One text of each row that a list shows.
  static std::vector<std::string> Rows(std::string_view list, std::string_view text) {
    std::vector<std::string> shown;
    for (const Ref<SceneObject>& row : FindObject(list)->Children()) {
      if (row->IsActive()) shown.push_back(row->Find<Text>(text)->text);
    }
    return shown;
  }

  // Everything that the device keeps of the account.
  static std::vector<std::string> Stored() {
    // Tests match these values by position, so a new one changes every expected list.
    return {Secret("ProfilToken"),
            Secret("ProfilKey"),
            Prefs::GetString("AccountName"),
            Prefs::GetString("AccountEmail"),
            Prefs::GetString("AccountCountry"),
            std::to_string(Prefs::GetInt("AccountAvatar")),
            Prefs::GetString("LoginConnected")};
  }

  // Comes before hand, which is bound to a member of it.
  AccountPath path{*this};
  Hand& hand = path.hand;
};
