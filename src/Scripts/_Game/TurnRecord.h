#pragma once

#include "Scripts/Class/PlayerClass.h"

// Whose turn it is, and how far he has got. Positions alone cannot say: once the mover has stepped, the
// pawn furthest back is the next player.
//
//   opened    by PlayerManager::OpenTurn, when a match starts or resumes;
//   moved     by PlayerManager's move, before the station takes the pawn;
//   leaving   by whatever closes the station's scene;
//   advanced  by PlayerManager::AdvanceTurn, from UIManager::MaskActionPanel, IAScript::FinDuTourIA and the
//             neutral traveller's offering;
//   set       from the master's announcement, on the other peers of an online match.
class TurnRecord {
 public:
  enum class Phase { Closed, Choosing, Moved, Leaving };

  int Number() const { return number_; }  // from 1
  const Ref<PlayerClass>& Mover() const { return mover_; }
  Phase GetPhase() const { return phase_; }

  bool IsOpen() const { return phase_ != Phase::Closed; }
  // A delayed routine or a message still belongs to this turn.
  bool IsCurrent(int number) const { return IsOpen() && number == number_; }
  // The move has not begun: the board takes taps, the match can be saved, a time-out removes the player.
  bool IsChoosing() const { return phase_ == Phase::Choosing; }
  bool MayMove(const Ref<PlayerClass>& player) const { return IsChoosing() && player == mover_; }
  // The turn can end.
  bool HasMoved() const { return phase_ == Phase::Moved || phase_ == Phase::Leaving; }
  // Purchases, offerings and choices are taken.
  bool IsVisiting() const { return phase_ == Phase::Moved; }
  bool IsLeaving() const { return phase_ == Phase::Leaving; }
  // The station has given the mover something, as far as this peer has heard.
  bool IsServed() const { return served_; }

  void Set(int number, const Ref<PlayerClass>& mover, Phase phase = Phase::Choosing) {
    number_ = number;
    mover_ = mover;
    phase_ = phase;
    served_ = false;
  }
  void Close() { Set(0, nullptr, Phase::Closed); }
  void MarkMoved() { phase_ = Phase::Moved; }
  void MarkServed() { served_ = true; }
  // True for the first leave of a visit only.
  bool BeginLeaving() {
    if (!IsVisiting()) return false;
    phase_ = Phase::Leaving;
    return true;
  }

 private:
  int number_ = 0;
  Ref<PlayerClass> mover_;
  Phase phase_ = Phase::Closed;
  bool served_ = false;
};
