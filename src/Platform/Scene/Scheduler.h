/*
 * Declares the task that holds a running routine's nested calls and current wait, and the world
 * service that starts, stops and resumes such tasks.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Service.h"

// A started routine, with the routines it is running inside itself. For the Scene folder only.
struct RoutineTask {
  enum class Wait { Scaled, Real, EndOfFrame, Condition };

  void Push(Routine routine);
  void Resume();
  void Stop();
  bool IsDue() const;
  Routine::Pause WaitFor(Wait kind, double until);

  Ref<Component> owner;
  std::string name;
  std::string result;
  // Innermost last; empty once the task has finished or been torn down.
  std::vector<Routine> stack;
  Wait wait = Wait::Scaled;
  double wakeTime = 0;
  long waitFrame = 0;
  // Asked by IsDue during a Condition wait; Stop clears it to release its captures.
  std::function<bool()> condition;
  bool resuming = false;
  bool stopped = false;
};

class Scheduler : public WorldService {
 public:
  RoutineHandle Start(Component& owner, std::string_view name, Routine routine);
  void StopWhere(const std::function<bool(const RoutineTask&)>& matches);
  void ResumeDue(bool endOfFrame);

 private:
  std::vector<std::shared_ptr<RoutineTask>> tasks_;
};
