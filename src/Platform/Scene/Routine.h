#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

// What a routine can co_await, besides another Routine (run inside it, to its end) and a
// RoutineHandle (wait until that routine has ended).
struct Seconds {  // of scaled time; at least until the next frame
  float value;
};
struct NextFrame {};
struct EndOfFrame {};
struct Until {  // goes on at once when the condition already holds
  std::function<bool()> condition;
};

struct RoutineTask;

// A started routine, as seen from outside.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  void Stop() const;
  // The last text the routine gave with co_yield, which never waits.
  std::string Result() const;

 private:
  std::shared_ptr<RoutineTask> task_;
};

// A coroutine that does nothing until Component::StartRoutine runs it. Take its arguments by value, and
// never make a capturing lambda one.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Pause {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    std::suspend_never yield_value(std::string result);

    Pause await_transform(Seconds wait);
    Pause await_transform(NextFrame);
    Pause await_transform(EndOfFrame);
    Pause await_transform(Until wait);
    Pause await_transform(RoutineHandle other);
    Pause await_transform(Routine inner);

    RoutineTask* task = nullptr;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine();

 private:
  friend struct RoutineTask;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};
