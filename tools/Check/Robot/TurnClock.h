#pragma once

// Online, the turn clock ends a turn only when the soak itself has let it run out: a control that stops
// working must not hide behind the clock.
class TurnClock {
 public:
  // Throws a PlayFailure in the frame in which the clock ends a turn that was not let go.
  void Observe();
  // The soak lets this turn's clock run out.
  void Allow();

 private:
  struct Moment {
    int turn = 0;
    int player = 0;
    bool isChoosing = false;
    int station = 0;
  };

  bool wasArmed_ = false;
  Moment armedIn_;
  int allowedTurn_ = -1;
};
