#include "Scripts/_Game/TimerScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "Platform/Net/RoomClient.h"
#include "Platform/Scene/Time.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr int kRedBelowSeconds = 10;
// A live line brings a sign of life twice a second; one quiet for longer may be dead, unknown to anyone yet.
constexpr double kQuietLineSeconds = 1;
constexpr Color kRed{1, 0, 0, 1};

void RemoveLocalPlayer() {
  GameManager::gm->isKicked = true;
  RoomClient& client = Service<RoomClient>();
  for (const RoomPlayer& player : client.Players()) {
    if (player.id != client.LocalPlayerId()) client.SetMasterClient(player.id);
  }
  client.LeaveRoom();
}

// A choice can lead to a scene, and that to another choice, so it goes on until the player is on his way out.
Routine EndVisit(int turnNumber) {
  const TurnRecord& turn = PlayerManager::pmscript->turn;
  CameraNewControlsScript& camera = *CameraNewControlsScript::ccs;
  RoutineHandle leaving;
  while (turn.IsCurrent(turnNumber) && turn.IsVisiting()) {
    UIManager::uim->SettleOpenChoice();
    if (!leaving.IsRunning()) leaving = camera.StartRoutine(camera.ForceLeave());
    co_await NextFrame();
  }
}

}  // namespace

void TimerScript::Start() {
  startColor_ = timerText->color;
  Show(0, 0);
}

void TimerScript::Update() {
  const GameManager& game = *GameManager::gm;
  if (isTicking || !(game.onlineGame ? startTurnTimer && !pause : game.gameLaunched)) return;
  isTicking = true;
  StartRoutine(game.onlineGame ? CountDown() : CountUp());
}

void TimerScript::SetTurnTimer(int m, int s) {
  minutes = m;
  secondes = s;
  startTurnTimer = true;
  const int left = m * 60 + s;
  counted_.assign(1, {Time::RealNow(), left});
  Paint(left > 0 && left < kRedBelowSeconds ? kRed : startColor_);
  Show(m, s);
}

void TimerScript::ResetTurnTimer() {
  StopAllRoutines();
  Paint(startColor_);
  Show(0, 0);
  startTurnTimer = isTicking = false;
}

// The scene's own way out ends the turn and tells the room.
void TimerScript::EndOfTurnTimer() {
  const TurnRecord& turn = PlayerManager::pmscript->turn;
  if (!turn.IsOpen() || !turn.Mover()->IsLocalHuman()) return;
  if (turn.IsChoosing()) return RemoveLocalPlayer();
  CameraNewControlsScript::ccs->StartRoutine(EndVisit(turn.Number()));
}

Routine TimerScript::CountUp() {
  co_await Seconds(1);
  if (++secondes == 60) {
    secondes = 0;
    ++minutes;
  }
  Show(minutes, secondes);
  isTicking = false;
}

Routine TimerScript::CountDown() {
  if (minutes <= 0 && secondes <= 0) co_return;
  co_await Seconds(1);
  const int left = minutes * 60 + secondes - 1;
  minutes = left / 60;
  secondes = left % 60;
  if (left == 0) {
    // Only once the line is heard again: if it is dead, finding so gives these seconds back.
    while (Service<RoomClient>().SecondsSinceHeard() > kQuietLineSeconds) co_await NextFrame();
    ResetTurnTimer();
    EndOfTurnTimer();
    co_return;
  }
  Show(minutes, secondes);
  if (left < kRedBelowSeconds) Paint(kRed);
  counted_.emplace_back(Time::RealNow(), left);
  isTicking = false;
}

void TimerScript::TakeBack(double seconds) {
  if (!startTurnTimer || counted_.empty()) return;
  const double heard = Time::RealNow() - seconds;
  const auto after = std::ranges::find_if(counted_, [heard](const auto& step) { return step.first > heard; });
  const int left = (after == counted_.begin() ? *after : *std::prev(after)).second;
  counted_.erase(after == counted_.begin() ? std::next(after) : after, counted_.end());
  // The second under way began before anyone could tell, and starts again.
  StopAllRoutines();
  isTicking = false;
  if (left <= minutes * 60 + secondes) return;
  minutes = left / 60;
  secondes = left % 60;
  Show(minutes, secondes);
  Paint(left < kRedBelowSeconds ? kRed : startColor_);
}

void TimerScript::Show(int m, int s) {
  for (const Ref<Text>& text : {timerText, timerCollectionText}) {
    if (text) text->text = fmt::format("{}:{:02}", m, s);
  }
}

void TimerScript::Paint(Color color) {
  for (const Ref<Text>& text : {timerText, timerCollectionText}) {
    if (text) text->color = color;
  }
}
