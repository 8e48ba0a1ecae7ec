/*
 * Ties a coroutine's frame to a shared RoutineState and turns each co_await into a predicate
 * stored there. The frame suspends before its first statement and again at its end, so it never
 * frees itself; it is destroyed when the last shared_ptr to the state goes.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

RoutineState::~RoutineState() {
  if (handle) handle.destroy();
}

Routine Routine::promise_type::get_return_object() {
  auto s = std::make_shared<RoutineState>();
  s->handle = std::coroutine_handle<promise_type>::from_promise(*this);
  // A raw pointer, since a shared one inside the frame would keep the state, and so the frame,
  // alive for good.
  state = s.get();
  return Routine(std::move(s));
}

std::suspend_always Routine::promise_type::final_suspend() noexcept {
  state->done = true;
  return {};
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("routine failed: ") + e.what());
  } catch (...) {
    Debug::LogError("routine failed");
  }
  state->done = true;
}

Routine::~Routine() = default;

namespace detail {
void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* s = h.promise().state;
  // A null predicate from NextFrame matters too: it overwrites the previous wait.
  s->ready = std::move(ready);
  s->waitFrame = World::Exists() ? World::Get().CurrentFrameForWaits() : -1;
}
}  // namespace detail

namespace Wait {
detail::WaitAwaiter NextFrame() { return {nullptr}; }
detail::WaitAwaiter Seconds(float seconds) {
  // The deadline is fixed when Seconds is called, not when its result is awaited.
  const float until = Time::time() + seconds;
  return {[until] { return Time::time() >= until; }};
}
detail::WaitAwaiter RealSeconds(float seconds) {
  const float until = Time::realtimeSinceStartup() + seconds;
  return {[until] { return Time::realtimeSinceStartup() >= until; }};
}
detail::WaitAwaiter Until(std::function<bool()> predicate) { return {std::move(predicate)}; }
detail::WaitAwaiter While(std::function<bool()> predicate) {
  return {[p = std::move(predicate)] { return !p(); }};
}
detail::WaitAwaiter For(RoutineHandle other) {
  // The captured handle keeps the other routine's state alive; an empty handle counts as done.
  return {[other] { return other.IsDone(); }};
}
}  // namespace Wait

}  // namespace engine
