/*
 * Looks up the account's friends at intervals and rebuilds the rows from the answer. FindFriends
 * asks the account service for the list, or starts a connection when there is none, and sets the
 * flag from which Update schedules the next look-up. The rows are built when the room service
 * reports its friends, and the row template decides whether each entry is filled as a name or as a
 * room. Adding and deleting are handed to the account service, joining to the menu.
 */
#include "Scripts/_Menu/FriendListManager.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_Menu/FriendClass.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"
#include "Scripts/_Menu/PeopleList.h"

namespace {

constexpr float kSecondsBetweenLookUps = 15;
// The scroll hints come on from the fifth visible row.
constexpr int kRowsInView = 4;

// By name: the account's list may have changed since the look-up was sent.
Picture AvatarOf(const std::string& name) {
  const GameManagerMenuScript& menu = *GameManagerMenuScript::gm;
  // With three names and three avatars, a missing name gives index 3, which fails the check below
  // and falls back to avatar 0.
  const auto index = size_t(std::ranges::find(menu.friendListNames, name) - menu.friendListNames.begin());
  return DatabaseServerAPI::api->AvatarPicture(
      index < menu.friendListAvatars.size() ? menu.friendListAvatars[index] : 0);
}

// A room made for friends is not named after its host, so it is the one that the look-up reported.
const RoomInfo* OpenRoomOf(const FriendClass& person) {
  // Null when the friend is offline, in no room, or in one that is closed or not listed. The
  // result points into the room list, so use it at once and do not keep it.
  if (!person._IsOnline || !person._IsInRoom) return nullptr;
  const std::vector<RoomInfo>& rooms = Service<RoomClient>().RoomList();
  const auto room = std::ranges::find(rooms, person._Room, &RoomInfo::name);
  return room != rooms.end() && room->open ? &*room : nullptr;
}

void FillRoomRow(const FriendClass& row) {
  const RoomInfo* room = OpenRoomOf(row);
  // A row without an open room stays in the list but hidden, and RefreshFriendList leaves it out
  // of its count.
  row.Object().SetActive(room != nullptr);
  if (!room) return;
  row.Object().Find<Image>("AvatarRoom_Image")->picture = AvatarOf(row._Name);
  row.Object().Find<Text>("NameRoom_Text")->text =
      fmt::format("{}{}{}/{}", row._Name, Translate("TextKeys.Friends.RoomAfterName"), room->playerCount,
                  room->maxPlayers);
}

}  // namespace

void FriendListManager::Awake() {
  Listen(Service<RoomClient>());
}

void FriendListManager::Update() {
  // A list on "FriendList_Panel" starts no timer: it is looked up only when FindFriends is called.
  if (!checkfriends || Object().Name() == "FriendList_Panel") return;
  checkfriends = false;
  // Dropping the pending wait keeps a single timer running: a look-up made in the meantime starts
  // the 15 seconds anew instead of adding a second cycle.
  StopAllRoutines();
  StartRoutine(FindFriendsLater());
}

Routine FriendListManager::FindFriendsLater() {
  co_await Seconds(kSecondsBetweenLookUps);
  FindFriends();
}

void FriendListManager::FindFriends() {
  // Set whichever way the call below goes, so the next look-up is scheduled even if this one only
  // starts a connection.
  checkfriends = true;
  Service<RoomClient>().IsConnected() ? DatabaseServerAPI::api->GetFriendlist()
                                      : GameManagerMenuScript::gm->ConnectToNetworkAndLobby();
}

void FriendListManager::RefreshFriendList() {
  SceneObject& content = *Object().Find("FriendList_Mask/FriendList_Content");
  PeopleList::Clear(content);
  // No list from the room service counts as an empty one.
  const std::vector<FriendInfo> friends = Service<RoomClient>().Friends().value_or(std::vector<FriendInfo>());
  if (friends.empty()) Log::Debug("There is no friend to list.");

  int shown = 0;
  bool anyRoom = false;
  for (const FriendInfo& entry : friends) {
    FriendClass& row = *PeopleList::AddRow(content, friendSlot, "Friend").Get<FriendClass>();
    row._Name = entry.id;
    row._IsOnline = entry.online;
    row._Room = entry.room;
    row._IsInRoom = entry.inRoom;
    // The row is filled before it is counted, because FillRoomRow decides whether it is active.
    row.IsRoomRow() ? FillRoomRow(row) : FillNameRow(row);
    shown += row.Object().IsActive();
    anyRoom |= row.Object().IsActive() && row.IsRoomRow();
  }
  PeopleList::ShowScrollHints(Object(), shown > kRowsInView);
  Object().Find("Loading_Image")->SetActive(!anyRoom);
  Object().Find("Empty_Text")->SetActive(shown == 0);
}

void FriendListManager::FillNameRow(const FriendClass& row) const {
  row.Object().Find<Text>("Name_Text")->text = row._Name;
  row.Object().Find<Image>("Avatar_Image")->picture = AvatarOf(row._Name);
  row.Object().Find<Image>("Connect_Image")->picture = row._IsOnline ? connectedSprite : notConnectedSprite;
}

void FriendListManager::AddFriend() {
  DatabaseServerAPI::api->AddFriend(newfriendname->text);
  StopAllRoutines();
  RefreshFriendList();
}

void FriendListManager::SetPlayerToAdd(const Text& name) {
  playerToAdd = name.text;
}

void FriendListManager::AddPlayer() {
  DatabaseServerAPI::api->AddFriend(playerToAdd);
}

void FriendListManager::SetFriendToDelete(const Text& friendname) {
  friendToDelete = friendname.text;
}

void FriendListManager::DeleteFriend() {
  // The exchange empties the stored name, so one selection serves for one deletion.
  DatabaseServerAPI::api->DeleteFriend(std::exchange(friendToDelete, {}));
}

void FriendListManager::JoinFriend(const FriendClass& fc) {
  GameManagerMenuScript& menu = *GameManagerMenuScript::gm;
  // Looked up again at this moment, since the room may have closed or filled up after the row was
  // drawn.
  const RoomInfo* room = OpenRoomOf(fc);
  if (!room || room->IsFull()) return menu.roomGonePanel->SetActive(true);
  menu.JoinNamedRoom(fc._Room);
}
