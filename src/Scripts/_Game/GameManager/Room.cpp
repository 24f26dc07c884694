#include "Platform/Core/Log.h"
#include "Platform/Net/Limits.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Text/Localization.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/Online/MessageTable.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

RoomClient& Client() {
  return Service<RoomClient>();
}

std::string_view ReasonKey(Refusal reason) {
  switch (reason) {
    case Refusal::NoSuchRoom:
      return "TextKeys.Online.NoSuchRoom";
    case Refusal::RoomFull:
      return "TextKeys.Online.RoomFull";
    case Refusal::RoomClosed:
      return "TextKeys.Online.RoomClosed";
    case Refusal::PlaceLost:
      return "TextKeys.Online.PlaceLost";
    case Refusal::ServerFull:
      return "TextKeys.Online.ServerFull";
    case Refusal::NotConnected:
      return "TextKeys.Online.Unreachable";
    default:
      return "TextKeys.Online.Refused";
  }
}

std::string WaitingText(const RoomInfo& room, bool isMaster) {
  if (room.IsFull()) return Translate(isMaster ? "TextKeys.Z.RoomFull" : "TextKeys.MainScene.WaitForHost");
  return fmt::format("{}{} / {}", Translate("TextKeys.StartGamePanel.Waiting"), room.playerCount,
                     room.maxPlayers);
}

// A figure for each place, filled in as its player arrives.
void ShowPlaces(const SceneObject& row, const RoomInfo& room) {
  for (int place = 0; place < int(row.ChildCount()); ++place) {
    row.Child(place).SetActive(place < room.maxPlayers);
    row.Child(place).Find("Taken")->SetActive(place < room.playerCount);
  }
}

// Their backdrop stays: there is no board behind it yet.
void HideRoomCards() {
  for (const char* card : {"WaitingRoom_Panel", "JoiningRoom_Panel"}) {
    UIManager::uim->startgame_Panel->Find(card)->SetActive(false);
  }
}

}  // namespace

void GameManager::SetUpOnline() {
  Listen(Client());
  RegisterMessages(Client(), *this, *FindObject("PlayerManager")->Get<PlayerManager>());
  hasNoState_ = Client().InRoom();
  if (!hasNoState_) return;
  roomName = Client().CurrentRoom().name;
  yourPlayerIdOnNetwork = Client().LocalPlayerId();
  reconnectingToServerPanel->SetActive(true);
}

void GameManager::UpdateOnline() {
  if (isLeavingScene_) return;
  if (reconnectingToServerPanel->IsActive()) WatchReconnection();
  if (gameLaunched || !Client().InRoom()) return;
  if (UIManager::uim->startgame_Panel->IsActive()) {
    ShowRoomEntry();
  } else {
    ShowWaitingRowState();
  }
}

void GameManager::CreateNewGameTest() {
  CreateGame(Prefs::GetString("AccountName"), true, Prefs::GetInt("nbJoueurs"));
}

void GameManager::CreateGame(const std::string& name, bool isPublic, int nb) {
  Client().CreateRoom(name, {.maxPlayers = nb, .visible = isPublic, .open = true, .playerTtlMs = 60000});
}

void GameManager::JoinWaitingRoom() {
  Client().JoinRandomRoom();
}

// Only a master still in the room closes it for the others. Cut off, anyone goes straight to the menu: the
// button must not do nothing while the line is down, and a master's word would reach nobody.
void GameManager::QuitWaitingRoom() {
  if (!onlineGame || isSelectingTraveler) return;
  if (Client().InRoom() && IsMasterClient() && OnlineStage() == Stage::Waiting) {
    Send("EndGameBeforeItStarts", To::All);
  } else {
    LeaveFor("menu");
  }
}

void GameManager::OnCreatedRoom() {
  roomName = Client().CurrentRoom().name;
  Log::Debug("Created the room {}.", roomName);
}

void GameManager::OnJoinedRoom() {
  Log::Debug("Detecting a (re) connection to room.");
  const bool isFirstEntry = roomName.empty() || yourPlayerIdOnNetwork == 0;
  roomName = Client().CurrentRoom().name;
  yourPlayerIdOnNetwork = Client().LocalPlayerId();
  ShowWhoIsAway();
  if (!isFirstEntry) return;
  if (Client().CurrentRoom().IsFull()) {
    Client().SetPlayerName(std::to_string(yourPlayerIdOnNetwork));
  } else {
    NameLocalPlayerById();
  }
}

void GameManager::OnRoomRefused(Refusal reason) {
  Log::Debug("The room service refused the room ({}), {:.1f} s after the line was lost.", int(reason),
             Time::RealNow() - lostAt_);
  // The room of the last match still bears the player's name while others linger on its podium.
  if (reason == Refusal::NameTaken) return CreateGame("", true, Prefs::GetInt("nbJoueurs"));
  // The service keeps a room while any place in it is held, so only a new run of it forgets one this soon.
  if (reason == Refusal::NoSuchRoom && reconnectingToServerPanel->IsActive() && WouldPlaceBeKept())
    return ShowNoRoom("TextKeys.Online.ServerStopped");
  if (reason == Refusal::NoSuchRoom && reconnectingToServerPanel->IsActive())
    return ShowNoRoom("TextKeys.Online.PlaceLost");
  // A way back to a room refused for want of a line is the reconnection's to try again; a room to create or
  // join, refused so, says that the server cannot be reached rather than wait for an answer that never comes.
  if (reason != Refusal::NotConnected || roomName.empty()) ShowNoRoom(ReasonKey(reason));
}

// The service keeps the place a minute from when it finds the line dead, which may be a while after the
// game last heard from it.
bool GameManager::WouldPlaceBeKept() const {
  return Time::RealNow() - lostAt_ < (NetLimits::kPlayerTtlMs + NetLimits::kDeadLineMs) / 1000.0;
}

void GameManager::OnRemotePlayerConnected(const RoomPlayer& /*player*/) {
  Log::Debug("Detecting a OnPlayer connection to room. {}", IsMasterClient() ? "CREATE" : "JOIN");
  if (IsMasterClient()) Send("SendHowManyAIToClients", To::Others, Prefs::GetInt("nbIA"));
}

void GameManager::SendHowManyAIToClients(int nbIA) {
  PlayerManager::pmscript->howManyIAPlayers = nbIA;
  Prefs::SetInt("nbIA", nbIA);
  Prefs::SetInt("nbJoueurs", Client().CurrentRoom().maxPlayers);
}

void GameManager::EndGameBeforeItStarts() {
  const bool wasMaster = IsMasterClient();
  Client().LeaveRoom();
  HideRoomCards();
  UIManager::uim->masterClientQuit_Panel->SetActive(true);
  if (!wasMaster) return;
  UIManager::uim->masterClientQuit_Panel->Find<ChangeTextDynamicScript>("Panel/Text")
      ->Show("TextKeys.Online.YouClosedRoom");
}

void GameManager::NameLocalPlayerById() {
  Client().SetPlayerName(Prefs::GetString("AccountName") + std::to_string(yourPlayerIdOnNetwork));
}

void GameManager::ShowRoomEntry() {
  const RoomInfo& room = Client().CurrentRoom();
  const bool isMaster = IsMasterClient();
  Client().SetRoomOpen(!room.IsFull());

  const Ref<SceneObject> hosting = UIManager::uim->startgame_Panel->Find("WaitingRoom_Panel");
  const Ref<SceneObject> joining = UIManager::uim->startgame_Panel->Find("JoiningRoom_Panel");
  hosting->SetActive(isMaster);
  joining->SetActive(!isMaster);
  const Ref<SceneObject> panel = (isMaster ? hosting : joining)->Find("Panel");
  panel->Find<Text>("Text")->text = WaitingText(room, isMaster);
  panel->Find("Loading_Connect_Image")->SetActive(!room.IsFull());
  ShowPlaces(*panel->Find("Places"), room);
  hosting->Find("Panel/Button_Start")->SetActive(room.IsFull());
  hosting->Find<Toggle>("Panel/Reverse_Toggle")->isOn = isUlvoToTokyo;
}

void GameManager::ShowWaitingRowState() {
  const PlayerManager& table = *PlayerManager::pmscript;
  // Every pawn, the computer players' among them: counted against the humans alone, the row would say that
  // the travellers are ready while one of them still chooses.
  const bool everyoneHasChosen = std::ssize(table.players) == table.howManyPlayers;
  const Ref<SceneObject> canvas =
      UIManager::uim->sceneChoixPersonnage->Find("WaitingChoix/WaitingWorldCanvas");
  canvas->Find("Waiting_Text")->SetActive(everyoneHasChosen);
  canvas->Find("Waiting_Text2")->SetActive(!everyoneHasChosen);
  canvas->Find("Button")->SetActive(everyoneHasChosen && IsMasterClient());
}

void GameManager::ShowNoRoom(std::string_view reasonKey) {
  Client().LeaveRoom();
  giveUp_.Stop();
  reconnectingToServerPanel->SetActive(false);
  someoneIsDisconnected->SetActive(false);
  HideRoomCards();
  noRoomPanel->SetActive(true);
  noRoomPanel->Find<ChangeTextDynamicScript>("Panel/Text")->Show(std::string(reasonKey));
}
