#pragma once

#include <string>

#include "Platform/Scene/SceneObject.h"

// One row of a friend list: a name row, or a room row.
class FriendClass : public Component {
 public:
  bool IsRoomRow() const { return static_cast<bool>(Object().TryFind("NameRoom_Text")); }

  void SelectFriend() {
    if (!IsRoomRow()) deleteButton->SetActive(!deleteButton->IsActive());
  }

  std::string _Name;
  bool _IsOnline = false;
  std::string _Room;
  bool _IsInRoom = false;
  Ref<SceneObject> deleteButton;
};
