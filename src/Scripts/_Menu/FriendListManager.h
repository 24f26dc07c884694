#pragma once

#include <string>

#include "Platform/Net/RoomListener.h"
#include "Platform/Render/Picture.h"
#include "Platform/Scene/SceneObject.h"

class FriendClass;
class InputField;
class Text;

// A list of the account's friends or, with another row template, of their open rooms. The names come from the
// account service, and where each friend is from the room service.
class FriendListManager : public Component, public RoomListener {
 public:
  void Awake() override;
  void Update() override;
  void OnUpdatedFriendList() override { RefreshFriendList(); }

  void FindFriends();
  void AddFriend();
  void SetPlayerToAdd(const Text& name);
  void AddPlayer();
  void SetFriendToDelete(const Text& friendname);
  void DeleteFriend();
  void JoinFriend(const FriendClass& fc);

  Prefab friendSlot;
  Ref<InputField> newfriendname;
  Picture connectedSprite, notConnectedSprite;
  bool checkfriends = false;  // the next periodic look-up is still to be scheduled
  std::string friendToDelete;
  std::string playerToAdd;

 private:
  Routine FindFriendsLater();
  void RefreshFriendList();
  void FillNameRow(const FriendClass& row) const;
};
