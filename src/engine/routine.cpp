/*
 * Links the frames of nested routines: awaiting one makes it the innermost frame of the started
 * routine, and its end hands control, and any exception, back to the frame that awaited it.
 */
#include "engine/routine.h"

#include "engine/engine.h"

namespace tolvaret {

Routine::Routine(Frame frame) : _state(std::make_shared<State>(frame)) {}

bool Routine::Running() const { return _state && _state->running && _state->owner; }

void Routine::Stop() const {
  if (!_state) return;
  _state->running = false;
  // Tickets count from 1, so 0 matches no queued wait and the entry left in a queue is passed over
  // when it comes up.
  _state->ticket = 0;
}

Routine::Frame Routine::await_suspend(Frame caller) const noexcept {
  promise_type& part = _state->outermost.promise();
  part.caller = caller;
  part.started = caller.promise().started;
  part.started->innermost = _state->outermost;
  return _state->outermost;
}

void Routine::await_resume() const {
  if (const std::exception_ptr error = _state->outermost.promise().error) std::rethrow_exception(error);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame ended) const noexcept {
  const promise_type& promise = ended.promise();
  if (!promise.caller) return std::noop_coroutine();
  promise.started->innermost = promise.caller;
  return promise.caller;
}

void Wait::await_suspend(Routine::Frame frame) const {
  Engine::Instance().scheduler().Suspend(*frame.promise().started, *this);
}

}  // namespace tolvaret
