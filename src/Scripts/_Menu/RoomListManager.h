#pragma once

#include <string>
#include <vector>

#include "Platform/Scene/SceneObject.h"

class Text;
struct RoomInfo;

// The lobby's list of open rooms. It is rebuilt when shown or asked to, never by itself.
class RoomListManager : public Component {
 public:
  void OnEnable() override { RefreshRoomList(); }

  void RefreshRoomList();
  void SetCurrentJoinRoom(const Ref<SceneObject>& button);
  void SetText(Text& message) const;
  void JoinRoom();
  void StartRefresh() { currentJoinRoom = nullptr; }
  void PauseRefresh() { StopAllRoutines(); }
  void FindRooms() {}

  Prefab roomSlot;
  bool onlyFriends = false;  // list only the rooms named after a friend
  Ref<SceneObject> currentJoinRoom;
  std::string currentNameRoom;
  std::vector<Ref<SceneObject>> roomsButtons;

 private:
  void Clean();
  bool Lists(const RoomInfo& room) const;
  void AddRow(const RoomInfo& room, size_t position);
  Routine ShowLoading();

  std::vector<std::string>
      roomNames_;  // of roomsButtons: a position may be another room's by the time of a tap
};
