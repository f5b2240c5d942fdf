/*
 * Runs routines up to their next wait and queues them by what they wait for. Start resumes a
 * routine, its wait calls Suspend, which files it under a fresh ticket, and RunDue or
 * RunEndOfFrame wakes it later. BeginFrame has to come before RunDue in a frame, since it sets the
 * time and hands over the routines that waited for that frame.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <tuple>

namespace tolvaret {

void Scheduler::Start(const Routine& routine, Tracked& owner) {
  // A copy: the routine may overwrite the field that `routine` refers to.
  const std::shared_ptr<Routine::State> state = routine._state;
  if (!state || state->running || state->outermost.done() || !owner.Alive()) return;
  state->outermost.promise().started = state.get();
  state->owner = owner;
  state->running = true;
  // One that stopped itself and is started again before its next wait just carries on.
  if (!state->onStack) _Resume(*state);
}

void Scheduler::Suspend(Routine::State& routine, const Wait& wait) {
  if (!routine.running) return;
  // A newer ticket or a stop outdates the earlier entry, which may stay queued until _Wake passes
  // it over.
  routine.ticket = ++_lastTicket;
  Waiting waiting{routine.shared_from_this(), routine.ticket, _waitsCountFrom + wait.duration};
  switch (wait.until) {
    case Wait::Until::NextFrame: _nextFrame.push_back(std::move(waiting)); break;
    case Wait::Until::EndOfFrame: _endOfFrame.push_back(std::move(waiting)); break;
    case Wait::Until::Time:
      _timed.push_back(std::move(waiting));
      std::ranges::push_heap(_timed, _Later);
      break;
  }
}

void Scheduler::BeginFrame(Micros now) {
  _now = _waitsCountFrom = now;
  _thisFrame.swap(_nextFrame);
}

void Scheduler::RunDue() {
  while (!_timed.empty() && _timed.front().due <= _now) {
    std::ranges::pop_heap(_timed, _Later);
    // Taken off the heap before the wake, since the woken routine may push its next wait there.
    const Waiting waiting = std::move(_timed.back());
    _timed.pop_back();
    // If a wait due at 1.0 s is woken at 1.016 s, a following Seconds(0.1) is due at 1.1 s, not at
    // 1.116 s.
    _waitsCountFrom = waiting.due;
    _Wake(waiting);
  }
  _waitsCountFrom = _now;
  _WakeAll(_thisFrame);
}

void Scheduler::RunEndOfFrame() {
  _ending.swap(_endOfFrame);
  _WakeAll(_ending);
}

void Scheduler::DropOrphans() {
  for (auto* queue : {&_timed, &_nextFrame, &_endOfFrame}) {
    std::erase_if(*queue, [](const Waiting& waiting) { return !waiting.routine->owner; });
  }
  std::ranges::make_heap(_timed, _Later);
}

bool Scheduler::_Later(const Waiting& lhs, const Waiting& rhs) {
  return std::tie(lhs.due, lhs.ticket) > std::tie(rhs.due, rhs.ticket);
}

void Scheduler::_Resume(Routine::State& routine) {
  routine.onStack = true;
  routine.innermost.resume();
  routine.onStack = false;
  if (!routine.outermost.done()) return;

  routine.running = false;
  // An error other than DeadHandle goes on to whoever called the scheduler.
  if (const std::exception_ptr error = routine.outermost.promise().error) {
    try {
      std::rethrow_exception(error);
    } catch (const DeadHandle&) {
      ++_cutShort;  // the node that it worked on is gone, so its work is over
    }
  }
}

void Scheduler::_Wake(const Waiting& waiting) {
  Routine::State& routine = *waiting.routine;
  if (routine.ticket == waiting.ticket && routine.owner) _Resume(routine);
}

void Scheduler::_WakeAll(std::vector<Waiting>& batch) {
  for (const Waiting& waiting : batch) _Wake(waiting);
  batch.clear();
}

}  // namespace tolvaret
