/*
 * Runs coroutines as tasks, each a stack of nested routines with the innermost on top. Start runs
 * a new task up to its first wait; WaitFor records a wait, and ResumeDue asks IsDue whether it has
 * ended. Stopped tasks stay listed until a ResumeDue pass has finished its loop.
 */
#include "Platform/Scene/Scheduler.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Time.h"

namespace {

// Frame times are floats, so thirty thirtieths of a second may add up to a hair under one.
constexpr double kClockTolerance = 1e-4;

}  // namespace

void RoutineTask::Push(Routine routine) {
  routine.frame_.promise().task = this;
  stack.push_back(std::move(routine));
}

void RoutineTask::Resume() {
  resuming = true;
  try {
    while (!stack.empty()) {
      // Copied out because the routine may push another and move the stack's storage. A finished
      // routine is popped and its caller goes on at once; a changed top is a nested routine to run
      // now; the same top has reached a wait.
      const Routine::Frame frame = stack.back().frame_;
      frame.resume();
      if (frame.done()) {
        stack.pop_back();
      } else if (stack.back().frame_ == frame) {
        break;
      }
    }
  } catch (const std::exception& failure) {
    ReportFailure(owner.Pointer(), failure);
    stopped = true;
  }
  resuming = false;
  if (stopped || stack.empty()) Stop();
}

// One that stops itself runs on to its next wait.
void RoutineTask::Stop() {
  stopped = true;
  // A running coroutine's frame must not be destroyed, so Resume calls Stop again once control is
  // back.
  if (resuming) return;
  condition = nullptr;
  while (!stack.empty()) stack.pop_back();
}

bool RoutineTask::IsDue() const {
  if (wait == Wait::EndOfFrame) return true;
  // A wait begun this frame, even for zero seconds, lasts into a later one; an end-of-frame wait
  // may end in its own frame.
  if (waitFrame == Time::FrameCount()) return false;
  if (wait == Wait::Condition) return condition();
  return (wait == Wait::Real ? Time::RealNow() : Time::Now()) >= wakeTime - kClockTolerance;
}

Routine::Pause RoutineTask::WaitFor(Wait kind, double until) {
  wait = kind;
  wakeTime = until;
  waitFrame = Time::FrameCount();
  return {false};
}

RoutineHandle Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
  if (!owner.Object().IsActiveInTree()) {
    Log::Error("A routine was started on the inactive \"{}\"", owner.Object().Path());
    return {};
  }
  auto task = std::make_shared<RoutineTask>();
  task->owner = owner;
  task->name = name;
  task->Push(std::move(routine));
  tasks_.push_back(task);
  task->Resume();
  return RoutineHandle(task);
}

void Scheduler::StopWhere(const std::function<bool(const RoutineTask&)>& matches) {
  for (const auto& task : tasks_) {
    if (!task->stopped && matches(*task)) task->Stop();
  }
}

void Scheduler::ResumeDue(bool endOfFrame) {
  // The count is taken first, so tasks started by a resumed routine are left for a later pass.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    RoutineTask& task = *tasks_[i];
    if (task.stopped || (task.wait == RoutineTask::Wait::EndOfFrame) != endOfFrame) continue;
    try {
      if (task.IsDue()) task.Resume();
    } catch (const std::exception& failure) {
      ReportFailure(task.owner.Pointer(), failure);
      task.Stop();
    }
  }
  std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}
