/*
 * Numbers the component classes and hands enabling and routines on to the world's Lifecycle and
 * Scheduler.
 */
#include "Platform/Scene/Component.h"

#include <atomic>

#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Scheduler.h"

unsigned Component::NextClassNumber() {
  static std::atomic<unsigned> next;
  const unsigned number = next++;
  // The number indexes the table in As, which has kMaxClasses entries, so 511 is the last one
  // given out.
  if (number >= kMaxClasses) throw std::length_error("There are more classes of component than kMaxClasses");
  return number;
}

void Component::SetEnabled(bool enabled) {
  // Before waking only the flag changes; Lifecycle reads it once the component is awake. Setting
  // the same value again does nothing.
  if (std::exchange(enabled_, enabled) != enabled && awake_) Service<Lifecycle>().Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return StartRoutine("", std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
  return Service<Scheduler>().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
  Service<Scheduler>().StopWhere(
      [&](const RoutineTask& task) { return task.owner.Pointer() == this && task.name == name; });
}

void Component::StopAllRoutines() {
  Service<Scheduler>().StopWhere([&](const RoutineTask& task) { return task.owner.Pointer() == this; });
}
