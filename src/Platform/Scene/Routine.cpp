/*
 * Turns what a routine awaits into a wait on its RoutineTask. The returned Pause says whether the
 * coroutine goes on at once.
 */
#include "Platform/Scene/Routine.h"

#include "Platform/Scene/Scheduler.h"
#include "Platform/Scene/Time.h"

using Wait = RoutineTask::Wait;

bool RoutineHandle::IsRunning() const {
  return task_ && !task_->stopped;
}

void RoutineHandle::Stop() const {
  if (task_) task_->Stop();
}

std::string RoutineHandle::Result() const {
  return task_ ? task_->result : "";
}

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

void Routine::promise_type::unhandled_exception() {
  // Rethrows, so the failure leaves through whoever resumed the coroutine.
  throw;
}

std::suspend_never Routine::promise_type::yield_value(std::string result) {
  task->result = std::move(result);
  return {};
}

Routine::Pause Routine::promise_type::await_transform(Seconds wait) {
  // A deadline, not a duration: 2 seconds awaited at time 10 end at 12.
  return task->WaitFor(Wait::Scaled, Time::Now() + wait.value);
}

Routine::Pause Routine::promise_type::await_transform(NextFrame) {
  return task->WaitFor(Wait::Real, 0);
}

Routine::Pause Routine::promise_type::await_transform(EndOfFrame) {
  return task->WaitFor(Wait::EndOfFrame, 0);
}

Routine::Pause Routine::promise_type::await_transform(Until wait) {
  // Already true, so the task is left without a condition.
  if (wait.condition()) return {true};
  task->condition = std::move(wait.condition);
  return task->WaitFor(Wait::Condition, 0);
}

Routine::Pause Routine::promise_type::await_transform(RoutineHandle other) {
  // The captured handle shares ownership of the other task, keeping it readable until the wait
  // ends.
  return await_transform(Until{[other = std::move(other)] { return !other.IsRunning(); }});
}

Routine::Pause Routine::promise_type::await_transform(Routine inner) {
  // The task takes over the inner routine, and the outer one suspends here.
  task->Push(std::move(inner));
  return {false};
}
