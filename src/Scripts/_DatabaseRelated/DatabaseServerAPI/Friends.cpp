#include "Platform/Core/Log.h"
#include "Platform/Net/AccountProtocol.h"
#include "Platform/Net/RoomClient.h"
#include "Scripts/_DatabaseRelated/AccountTrouble.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

using AccountProtocol::kGame;

namespace {

void LookUp(const std::vector<std::string>& names) {
  RoomClient& rooms = Service<RoomClient>();
  if (names.empty()) return rooms.ClearFriends();
  if (!rooms.IsConnected()) return Log::Warning("FindFriends failed.");
  rooms.FindFriends(names);
  Log::Debug("FindFriends succeed.");
}

}  // namespace

void DatabaseServerAPI::AddFriend(const std::string& newfriend) {
  if (!IsLoggedIn()) return;
  const FriendObjectClass request{.friendName = ConvertStringToBase64(newfriend), .game = kGame};
  StartRoutine(AddFriendToFriendlist(request.ToJSON()));
}

Routine DatabaseServerAPI::AddFriendToFriendlist(std::string myFriendJson) {
  const CoroutineWithData addition(*this, &DatabaseServerAPI::PutData, Address(_PutFriendsURL, {HeldToken()}),
                                   myFriendJson);
  co_await addition.coroutine;
  if (addition->result == RequestOutcome::kNoSuchProfile) co_return playerNotFoundPanel->SetActive(true);
  if (addition->Failed()) ShowTrouble(addition->trouble);
  GetFriendlist();
}

void DatabaseServerAPI::DeleteFriend(const std::string& deletefriend) {
  if (IsLoggedIn()) StartRoutine(DeleteFriendFromFriendlist(deletefriend));
}

Routine DatabaseServerAPI::DeleteFriendFromFriendlist(std::string friendName) {
  const std::string url = Address(_DeleteFriendsURL, {HeldToken(), kGame, ConvertStringToBase64(friendName)});
  const CoroutineWithData deletion(*this, &DatabaseServerAPI::DeleteData, url);
  co_await deletion.coroutine;
  if (deletion->Failed()) co_return ShowTrouble(deletion->trouble);
  Log::Debug("Friend has been deleted!");
  GetFriendlist();
}

void DatabaseServerAPI::GetFriendlist() {
  if (IsLoggedIn()) StartRoutine(GetFriends(Address(_GetFriendsURL, {HeldToken(), kGame})));
}

Routine DatabaseServerAPI::GetFriends(std::string url) {
  const CoroutineWithData reply(*this, &DatabaseServerAPI::GetData, url);
  co_await reply.coroutine;
  if (reply->Failed()) co_return ShowTrouble(reply->trouble);
  const auto friends = FriendlistClass::CreateFromArray("list", reply->body);
  if (!friends) co_return ShowTrouble(AccountTrouble::kGarbled);

  Log::Debug("Friends: {}", friends->list.size());
  GameManagerMenuScript& menu = *GameManagerMenuScript::gm;
  menu.friendListNames.clear();
  menu.friendListAvatars.clear();
  for (const FriendVarneloClass& entry : friends->list) {
    menu.friendListNames.push_back(ConvertBase64ToString(entry.name));
    menu.friendListAvatars.push_back(entry.avatar);
  }
  LookUp(menu.friendListNames);
}

std::string DatabaseServerAPI::ConnectedPlayersAddress(int minutes) const {
  return Address(_GetPlayersConnected, {HeldToken(), kGame, std::to_string(minutes)});
}

void DatabaseServerAPI::CheckOnlinePlayers() {
  StartRoutine(GetPlayersConnected(kConnectedMinutes));
}

Routine DatabaseServerAPI::GetPlayersConnected(int minutes) {
  const CoroutineWithData reply(*this, &DatabaseServerAPI::GetData, ConnectedPlayersAddress(minutes));
  co_await reply.coroutine;
  if (!reply->Failed()) Log::Debug("GetPlayersConnected Done!");
}
