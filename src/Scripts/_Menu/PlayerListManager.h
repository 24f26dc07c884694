#pragma once

#include <string>
#include <vector>

#include "Platform/Scene/SceneObject.h"
#include "Scripts/_DatabaseRelated/CoroutineWithData.h"

class Text;

// The list of the players whom the account service has seen lately.
class PlayerListManager : public Component {
 public:
  // The friend list may come back before or after the rows, and changes with every addition.
  void LateUpdate() override { OfferOnlyNewFriends(); }

  void RefreshList();
  void SetPlayerToAdd(const Text& name);
  void AddPlayer();
  void FindPlayers() { checkplayers = true; }

  Prefab playerSlot;
  std::vector<std::string> playerNames;
  std::vector<int> playerAvatars;
  std::string playerNamesJSON;
  bool checkplayers = false;
  std::string playerToAdd;

 private:
  Routine Refresh();
  Routine DownloadPlayers(Outcome out);
  void BuildRows();
  void OfferOnlyNewFriends() const;
};
