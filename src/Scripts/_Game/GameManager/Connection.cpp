#include "Platform/Core/Log.h"
#include "Platform/Net/Limits.h"
#include "Platform/Net/RoomClient.h"
#include "Platform/Scene/Time.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/IAScript.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/TimerScript.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

constexpr float kReconnectionSeconds = 60;
constexpr float kLeaverNoticeSeconds = 6;
constexpr float kBackNoticeSeconds = 4;
constexpr double kPlaceKeptSeconds = NetLimits::kPlayerTtlMs / 1000.0;

RoomClient& Client() {
  return Service<RoomClient>();
}

PlayerManager& Table() {
  return *PlayerManager::pmscript;
}

}  // namespace

void GameManager::EndGameTwoPlayers() {
  Client().LeaveRoom();
  const Ref<SceneObject> panel = UIManager::uim->masterClientQuit_Panel;
  panel->SetActive(true);
  panel->Find<ChangeTextDynamicScript>("Panel/Text")->Show("TextKeys.Online.OpponentLeft");
}

void GameManager::OnLeftRoom() {
  Log::Debug("Player left Room.");
  StopComputerPlayers();
  someoneIsDisconnected->SetActive(false);
  if (gameLaunched && isKicked) UIManager::uim->kick_Panel->SetActive(true);
}

void GameManager::OnRemotePlayerDisconnected(const RoomPlayer& player) {
  Log::Debug("Player lost connexion with Room.");
  if (OnlineStage() == Stage::Choosing) Log::Debug("Name of leaver: {}", player.id);
  awaySince_.erase(player.id);
  std::erase(returners_, player.id);
  if (returners_.empty()) someoneIsBackNotice->SetActive(false);
  ShowWhoIsAway();
  ShowLeaverReplaced(player.id);
  if (IsMasterClient() && !reconnectingToServerPanel->IsActive()) ReplaceLeavers();
}

// Every peer says so, whoever makes the change: from the choice on, a computer player takes a leaver's place.
void GameManager::ShowLeaverReplaced(int leaver) {
  const Stage stage = OnlineStage();
  if (stage == Stage::Waiting || stage == Stage::Scored || reconnectingToServerPanel->IsActive()) return;
  ShowNaming(someoneLeftNotice, leavers_, leaver, leaverNotice_, kLeaverNoticeSeconds);
}

// A notice that names players: a new one is added while it stands, and it stands its whole time again.
void GameManager::ShowNaming(const Ref<SceneObject>& notice, std::vector<int>& named, int id,
                             RoutineHandle& hiding, float seconds) {
  if (!notice->IsActive()) named.clear();
  if (std::ranges::find(named, id) == named.end()) named.push_back(id);
  notice->SetActive(true);
  hiding.Stop();
  hiding = StartRoutine(HideNotice(notice, seconds));
}

Routine GameManager::HideNotice(Ref<SceneObject> notice, float seconds) {
  co_await Seconds(seconds);
  notice->SetActive(false);
}

// Goes by who is missing from the room, so a new master also finishes what the last one left undone.
void GameManager::ReplaceLeavers() {
  if (OnlineStage() == Stage::Waiting || OnlineStage() == Stage::Scored) return;
  for (int id = 1; id <= Client().CurrentRoom().maxPlayers; ++id) {
    const Ref<PlayerClass> pawn = Table().FindPlayerWithId(id);
    if (Client().FindPlayer(id) || (pawn && pawn->isIA)) continue;
    Log::Debug("I AM MASTERCLIENT!");
    // One who had not chosen walks as the traveller of his left stand, who was offered to him alone. The
    // roster's first traveller that no human was offered may already walk for a computer player.
    if (!pawn) Send("ChoseCharacter", To::All, id, voyageursToAvoid.at(2 * id - 2));
    Table().Send("ChangePlayerWithIA", To::All, id);
    if (gameLaunched || std::ssize(Table().players) < Table().howManyPlayers) continue;
    Send("SendMasterClientIDToPlayers", To::All, yourPlayerIdOnNetwork);
    ShowOnlineGameView();
  }
}

void GameManager::OnRemotePlayerAwayChanged(const RoomPlayer& player) {
  NoteAway(player);
  ShowWhoIsAway();
}

// The service gives a place up a minute after it told the room that its player was away.
void GameManager::NoteAway(const RoomPlayer& player) {
  if (player.away) {
    awaySince_.try_emplace(player.id, Time::RealNow());
  } else if (awaySince_.erase(player.id) && !reconnectingToServerPanel->IsActive()) {
    ShowReturned(player.id);
  }
}

std::optional<double> GameManager::PlaceKeptFor(int id) const {
  const auto since = awaySince_.find(id);
  if (since == awaySince_.end()) return std::nullopt;
  return std::max(0.0, kPlaceKeptSeconds - (Time::RealNow() - since->second));
}

std::vector<int> GameManager::AwayPlayers() const {
  std::vector<std::pair<double, int>> away;
  for (const auto& [id, since] : awaySince_) away.emplace_back(since, id);
  std::ranges::sort(away);
  std::vector<int> ids;
  for (const auto& [since, id] : away) ids.push_back(id);
  return ids;
}

// Without it a player's return would only make the away notice vanish, which reads as his place given up.
void GameManager::ShowReturned(int id) {
  const Stage stage = OnlineStage();
  if (stage == Stage::Scored) return;
  ShowNaming(someoneIsBackNotice, returners_, id, backNotice_, kBackNoticeSeconds);
}

// A peer that was away itself, or that came into the room late, learns who is away from the room's list.
void GameManager::ShowWhoIsAway() {
  if (reconnectingToServerPanel->IsActive()) return;
  std::erase_if(awaySince_, [](const auto& entry) {
    const RoomPlayer* player = Client().FindPlayer(entry.first);
    return !player || !player->away;
  });
  for (const RoomPlayer& player : Client().Players()) {
    if (player.away) awaySince_.try_emplace(player.id, Time::RealNow());
  }
  if (OnlineStage() != Stage::Scored && std::ranges::any_of(Client().Players(), &RoomPlayer::away)) {
    IfPlayerConnectionFailed();
  } else {
    IfPlayerReconnectedInTime();
  }
}

void GameManager::IfPlayerConnectionFailed() {
  TimerScript::tm->pause = true;
  someoneIsDisconnected->SetActive(true);
}

void GameManager::IfPlayerReconnectedInTime() {
  someoneIsDisconnected->SetActive(false);
  // A peer that is catching up keeps its own panel until the master's answer is in: it takes no move on a
  // copy of the match that the room has left behind.
  if (!Client().IsCatchingUp()) reconnectingToServerPanel->SetActive(false);
  TimerScript::tm->pause = false;
}

// Whatever was on its way to the last master may be lost, and is asked or said again.
void GameManager::OnMasterClientSwitched() {
  if (!Client().InRoom() || isLeavingScene_) return;
  if (reconnectingToServerPanel->IsActive()) return CatchUpWithMaster();
  if (IsMasterClient()) return TakeOverAsMaster();
  if (HasTurnEnded() && Table().turn.Mover()->IsLocalHuman()) Send("SendFinDeTourToPlayers", To::Master);
}

void GameManager::TakeOverAsMaster() {
  const Stage stage = OnlineStage();
  // Whoever dealt may have closed the room on a line that was already cut.
  if (stage != Stage::Waiting) Client().SetRoomOpen(false);
  if (stage == Stage::Seated) ShowOnlineGameView();
  if (stage == Stage::Playing && HasTurnEnded()) {
    HandOverAsMaster();
  } else if (stage == Stage::Playing && Table().turn.Mover()->isIA) {
    Table().ContinueComputerTurn();
  }
  ReplaceLeavers();
}

void GameManager::OnConnectionFail(DisconnectCause /*cause*/) {
  if (isLeavingScene_ || isKicked || noRoomPanel->IsActive()) return;
  if (UIManager::uim->masterClientQuit_Panel->IsActive()) return;
  // Creating or joining a room that was never reached: there is no place to come back to, and an hourglass
  // would wait for nothing.
  if (roomName.empty()) return ShowNoRoom("TextKeys.Online.Unreachable");
  StopComputerPlayers();
  takesMasterState_ = hasAsked_ = false;
  someoneIsDisconnected->SetActive(false);
  // The line was dead before anyone could tell, and the player's moves in that time reached nobody.
  const double silence = Client().SilenceBeforeLoss();
  if (!reconnectingToServerPanel->IsActive()) lostAt_ = Time::RealNow() - silence;
  Log::Debug("Lost the line to the room service, last heard {:.1f} s ago.", silence);
  TimerScript::tm->TakeBack(silence);
  reconnectingToServerPanel->SetActive(true);
  TimerScript::tm->pause = true;
  if (!giveUp_.IsRunning()) giveUp_ = StartRoutine(WaitingToReconnect(kReconnectionSeconds));
}

// They are the master's to run, and this peer no longer is.
void GameManager::StopComputerPlayers() {
  boardStart_.Stop();
  for (const auto& pawn : Table().players) {
    if (!pawn->isIA) continue;
    pawn->StopAllRoutines();
    pawn->iaScript->StopAllRoutines();
  }
}

Routine GameManager::WaitingToReconnect(float time) {
  co_await Seconds(time);
  someoneIsDisconnected->SetActive(false);
  reconnectingToServerPanel->SetActive(false);
  LeaveFor("menu");
}

void GameManager::WatchReconnection() {
  RoomClient& client = Client();
  if (!client.IsConnected()) {
    client.Reconnect();
  } else if (!client.InRoom()) {
    client.RejoinRoom(roomName);
  } else if (!hasAsked_) {
    CatchUpWithMaster();
  }
}

void GameManager::EndReconnection() {
  takesMasterState_ = hasAsked_ = wentOwnWay_ = hasNoState_ = false;
  reconnectingToServerPanel->SetActive(false);
  ShowWhoIsAway();
  Client().EndCatchUp();
}
