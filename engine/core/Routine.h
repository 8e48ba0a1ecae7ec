#pragma once
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;

// Shared state of one running routine; the scheduler and every handle point at it. It owns the
// coroutine frame.
struct RoutineState {
  std::coroutine_handle<> handle;
  std::function<bool()> ready;  // the current wait; null = resume next routine phase
  Behaviour* owner = nullptr;
  int64_t waitFrame = -1;  // frame in which the current wait began (-1: between frames); tested from the next frame on
  uint64_t order = 0;
  bool done = false;
  bool running = false;  // inside resume()
  bool killed = false;   // stop asked while running; frame freed after it suspends
  ~RoutineState();
};

// A routine is a C++20 coroutine returning Routine. Inside it, co_await one of the waits below.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;  // owned by the Routine, then by the scheduler
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception();
  };
  Routine(Routine&& o) noexcept : state_(std::move(o.state_)) {}
  Routine(const Routine&) = delete;
  ~Routine();
  std::shared_ptr<RoutineState> TakeState() { return std::move(state_); }

 private:
  explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  std::shared_ptr<RoutineState> state_;
};

// A handle to a started routine; co_await it to wait until it has finished.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsDone() const { return !state_ || state_->done; }
  bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

namespace detail {
// Records the wait on the running routine and suspends it.
struct WaitAwaiter {
  std::function<bool()> ready;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// The waits a routine can co_await.
namespace Wait {
// Resume in the next frame's routine phase.
detail::WaitAwaiter NextFrame();
// Scaled seconds of game time; stalls while the time scale is 0.
detail::WaitAwaiter Seconds(float seconds);
// Seconds of the real-time clock.
detail::WaitAwaiter RealSeconds(float seconds);
detail::WaitAwaiter Until(std::function<bool()> predicate);
detail::WaitAwaiter While(std::function<bool()> predicate);
detail::WaitAwaiter For(RoutineHandle other);
}  // namespace Wait

}  // namespace engine
