#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace carbox {

namespace detail {
struct RunningRoutine;
}

/// A sequence spread over frames, written as a coroutine and run by Component::StartRoutine. A routine may
/// `co_await` one of the waits below, or another routine.
///
/// Take parameters by value: whatever a reference names may be gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    detail::RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle.promise().caller = caller;
    handle.promise().running = caller.promise().running;
    return handle;
  }
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(Handle coroutine) : handle(coroutine) {}

  Handle handle;
};

/// Names a started routine; 0 is none.
using RoutineId = uint64_t;

/// What a routine is waiting for. Made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind { GameTime, RealTime, Condition, EndOfFrame, PhysicsStep };

  explicit Wait(Kind waitKind, double waitUntil = 0, std::function<bool()> waitCondition = {})
      : kind(waitKind), until(waitUntil), condition(std::move(waitCondition)) {}

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}

 private:
  friend class Scheduler;

  Kind kind;
  double until;
  std::function<bool()> condition;
};

Wait NextFrame();
/// Scaled time, so it stands still in a pause.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// After this frame is drawn.
Wait EndOfFrame();
Wait NextPhysicsStep();
/// Tests `condition` now, then once a frame.
Wait Until(std::function<bool()> condition);

}  // namespace carbox
