/*
 * Downloads the connected players, builds a row for each up to a limit, then downloads again for
 * the number in the title. The reply travels as text in playerNamesJSON, which is stored only
 * after it has parsed, so BuildRows can parse it again without a check. Whether a row offers its
 * Add button is decided apart from the download, from the friend list as it stands at each
 * LateUpdate. SetPlayerToAdd stores the name that AddPlayer sends, so it has to come first.
 */
#include "Scripts/_Menu/PlayerListManager.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Text.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_DatabaseRelated/AccountTrouble.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"
#include "Scripts/_Menu/PeopleList.h"

namespace {

constexpr size_t kRowsInView = 6;
constexpr size_t kMostRows = 200;

// An empty reply stands for a default list, not for a failure; nullopt is left for text that does
// not parse.
std::optional<PlayersConnected> ReadPlayers(const std::string& reply) {
  return reply.empty() ? PlayersConnected() : PlayersConnected::CreateFromArray("playerNames", reply);
}

}  // namespace

void PlayerListManager::RefreshList() {
  StartRoutine(Refresh());
}

Routine PlayerListManager::DownloadPlayers(Outcome out) {
  DatabaseServerAPI& account = *DatabaseServerAPI::api;
  Log::Debug("PlayerConnected asked on: {}", account._GetPlayersConnected);
  co_await account.DownloadData(out, account.ConnectedPlayersAddress(DatabaseServerAPI::kConnectedMinutes));
  if (out->Failed()) co_return;
  const auto players = ReadPlayers(out->body);
  if (!players) co_return out->Fail(AccountTrouble::kGarbled);
  playerNamesJSON = out->body;
  Log::Debug("Players Connected: {}", players->playerNames.size());
}

Routine PlayerListManager::Refresh() {
  const CoroutineWithData rows(*this, &PlayerListManager::DownloadPlayers);
  co_await rows.coroutine;
  if (rows->Failed()) co_return DatabaseServerAPI::api->ShowTrouble(rows->trouble);
  BuildRows();

  const CoroutineWithData count(*this, &PlayerListManager::DownloadPlayers);
  co_await count.coroutine;
  // A failure is shown to the player for the first download but not here: the rows are already
  // built, and the title keeps its former text.
  if (count->Failed()) co_return;
  Object().Find<Text>("Title_Text")->text = fmt::format(
      "{} : {}", Translate("TextKeys.Zz.3.PlayersConnected"), ReadPlayers(count->body)->playerNames.size());
}

void PlayerListManager::BuildRows() {
  SceneObject& content = *Object().Find("PlayerList_Mask/PlayerList_Content");
  PeopleList::Clear(content);
  playerNames.clear();
  playerAvatars.clear();
  const PlayersConnected players = ReadPlayers(playerNamesJSON).value();
  for (const MyPlayerClass& player : players.playerNames) {
    // The title still counts everybody: with 250 players connected there are 200 rows under a
    // title that says 250.
    if (playerNames.size() == kMostRows) break;
    playerNames.push_back(DatabaseServerAPI::ConvertBase64ToString(player.name));
    playerAvatars.push_back(player.avatar);
    const SceneObject& row = PeopleList::AddRow(content, playerSlot, "Player");
    row.Find<Text>("NamePlayer_Text")->text = playerNames.back();
    row.Find<Image>("AvatarPlayer_Image")->picture = DatabaseServerAPI::api->AvatarPicture(player.avatar);
  }
  OfferOnlyNewFriends();
  Object().Find("Loading_Image")->SetActive(playerNames.empty());
  if (!playerNames.empty()) PeopleList::ShowScrollHints(Object(), playerNames.size() > kRowsInView);
}

// Neither the player himself nor one who is already his friend can be added.
void PlayerListManager::OfferOnlyNewFriends() const {
  const std::vector<std::string>& friends = GameManagerMenuScript::gm->friendListNames;
  const std::vector<Ref<SceneObject>> rows = Object().Find("PlayerList_Mask/PlayerList_Content")->Children();
  for (const Ref<SceneObject>& row : rows) {
    // The text shown in the row is also the key for the comparison, so it must hold the decoded
    // name and nothing else.
    const std::string& name = row->Find<Text>("NamePlayer_Text")->text;
    row->Find("Add_Button")
        ->SetActive(name != PlayerPrefsScript::pps->_accountName &&
                    std::ranges::find(friends, name) == friends.end());
  }
}

void PlayerListManager::SetPlayerToAdd(const Text& name) {
  playerToAdd = name.text;
}

void PlayerListManager::AddPlayer() {
  DatabaseServerAPI::api->AddFriend(playerToAdd);
}
