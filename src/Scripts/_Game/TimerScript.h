#pragma once

#include <utility>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

class Text;

// The clock of the match: offline the time played, online the countdown of the local player's turn.
class TimerScript : public Component {
 public:
  static inline thread_local Ref<TimerScript> tm;

  void Awake() override { tm = this; }
  void Start() override;
  void Update() override;

  void SetTurnTimer(int m, int s);
  void ResetTurnTimer();
  void SetPauseTimer(bool paused) { pause = paused; }
  void EndOfTurnTimer();
  // Gives back what the countdown took in the last `seconds` of real time, in which nobody heard the player.
  void TakeBack(double seconds);

  Ref<Text> timerText;
  Ref<Text> timerCollectionText;
  int minutes = 0;
  int secondes = 0;
  bool startTurnTimer = false;
  bool isTicking = false;
  bool pause = false;

 private:
  Routine CountUp();
  Routine CountDown();
  void Show(int m, int s);
  void Paint(Color color);

  Color startColor_;
  std::vector<std::pair<double, int>> counted_;  // real time, and the seconds left from then on
};
