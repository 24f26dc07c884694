/*
 * Rebuilds the lobby's rows from the room client's current list and joins the room behind a chosen
 * row. roomsButtons and roomNames_ grow together, so the index of a row still finds its room's
 * name after the client's list has changed. SetCurrentJoinRoom remembers the row and the question
 * that SetText shows. JoinRoom then looks the room up afresh before it hands the name on.
 */
#include "Scripts/_Menu/RoomListManager.h"

#include <fmt/format.h>

#include "Platform/Net/RoomClient.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

namespace {

constexpr const char* kContent = "RoomList_Mask/RoomList_Content";
constexpr size_t kRoomsThatScroll = 5;

}  // namespace

void RoomListManager::RefreshRoomList() {
  Clean();
  const std::vector<RoomInfo>& rooms = Service<RoomClient>().RoomList();
  for (size_t position = 0; position < rooms.size(); ++position) {
    if (Lists(rooms[position])) AddRow(rooms[position], position);
  }
  for (const char* hint : {"Cache_Image", "Fleche_Image"}) {
    Object().Find<Image>(hint)->color = {1, 1, 1, rooms.size() >= kRoomsThatScroll ? 1 : 0};
  }
  if (roomsButtons.empty()) StartRoutine(ShowLoading());
}

void RoomListManager::Clean() {
  // Stops a ShowLoading that still waits from an earlier refresh; it would otherwise put up the
  // empty text over the new rows.
  PauseRefresh();
  Object().Find("Loading_Image")->SetActive(false);
  Object().Find("Empty_Text")->SetActive(false);
  Object().Find<ScrollView>("RoomList_Mask")->SetOffset(0);
  // The exchange empties the member before the loop runs, so it holds no destroyed row.
  for (const Ref<SceneObject>& row : std::exchange(roomsButtons, {})) {
    row->SetActive(false);
    row->Destroy();
  }
  roomNames_.clear();
}

bool RoomListManager::Lists(const RoomInfo& room) const {
  if (!onlyFriends) return room.open;
  const auto& friends = Service<RoomClient>().Friends();
  if (!friends && DatabaseServerAPI::api) DatabaseServerAPI::api->GetFriendlist();
  // As long as the client has no friends to give, no room passes this filter.
  return friends && room.open && std::ranges::find(*friends, room.name, &FriendInfo::id) != friends->end();
}

void RoomListManager::AddRow(const RoomInfo& room, size_t position) {
  const Ref<SceneObject> row = Instantiate(roomSlot, *Object().Find(kContent));
  row->SetName("Room");
  // The number is the place in the client's whole list, counted from 1, so it can skip: if the
  // first of three rooms is closed, the rows say 2 and 3.
  row->Find<Text>("NameRoom_Text")->text =
      Translate("TextKeys.Zz.3.PlayerNameRoom") + std::to_string(position + 1);
  row->Find<Text>("NumberRoom_Text")->text = fmt::format("{}/{}", room.playerCount, room.maxPlayers);
  roomsButtons.push_back(row);
  roomNames_.push_back(room.name);
}

Routine RoomListManager::ShowLoading() {
  Object().Find("Loading_Image")->SetActive(true);
  co_await Seconds(1);
  Object().Find("Loading_Image")->SetActive(false);
  Object().Find("Empty_Text")->SetActive(true);
}

void RoomListManager::SetCurrentJoinRoom(const Ref<SceneObject>& button) {
  currentJoinRoom = button;
  currentNameRoom = button->Find<Text>("NameRoom_Text")->text + "." + Translate("TextKeys.Zz.3.AreYouSure");
}

void RoomListManager::SetText(Text& message) const {
  message.text = currentNameRoom;
}

void RoomListManager::JoinRoom() {
  const auto row = std::ranges::find(roomsButtons, currentJoinRoom);
  // A row from before a rebuild, or the null left by StartRefresh, is not found, and nothing is
  // joined.
  if (row == roomsButtons.end()) return;
  const std::string name = roomNames_[size_t(row - roomsButtons.begin())];
  const auto isStillOpen = [&](const RoomInfo& room) {
    return room.name == name && room.open && !room.IsFull();
  };
  if (std::ranges::any_of(Service<RoomClient>().RoomList(), isStillOpen)) {
    return GameManagerMenuScript::gm->JoinNamedRoom(name);
  }
  GameManagerMenuScript::gm->roomGonePanel->SetActive(true);
  RefreshRoomList();
}
