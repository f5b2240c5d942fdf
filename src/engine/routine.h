// Timed sequences as coroutines. A routine reads as its timeline:
//
//   Routine Banner::_Flash() {
//     _label->SetActive(true);
//     co_await Seconds(4);
//     _label->SetActive(false);
//   }
//
// Calling it only makes the routine; Component::Start runs it. Pass arguments by value, and never make a capturing
// lambda a coroutine. `co_await _Other()` runs another routine as a part of this one.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/game_time.h"
#include "engine/handle.h"

namespace tolvaret {

/// A shared reference to one routine. Copies refer to the same routine; an empty one does nothing.
class Routine {
 public:
  struct State;
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;

  /// Started, and neither stopped nor ended.
  bool Running() const;
  /// Cancels the present wait. Starting the routine again goes on from there at once. A routine that stops itself
  /// runs on to its next wait.
  void Stop() const;

  bool await_ready() const noexcept { return false; }
  Frame await_suspend(Frame caller) const noexcept;
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Frame frame);
  std::shared_ptr<State> _state;
};

struct Routine::promise_type {
  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  State* started = nullptr;  // the started routine that this frame is, or is a part of
  Frame caller;
  std::exception_ptr error;
};

/// What a routine can wait for.
struct Wait : std::suspend_always {
  enum class Until { Time, NextFrame, EndOfFrame };

  Wait(Until what, Micros length) : until(what), duration(length) {}
  void await_suspend(Routine::Frame frame) const;

  Until until;
  Micros duration;
};

inline Wait NextFrame() { return {Wait::Until::NextFrame, 0}; }
inline Wait EndOfFrame() { return {Wait::Until::EndOfFrame, 0}; }
/// Counts from the moment the last wait was due, so short waits add up exactly. A wait of 0 is the next frame.
inline Wait Seconds(double seconds) {
  const Micros duration = ToMicros(seconds);
  return duration > 0 ? Wait(Wait::Until::Time, duration) : NextFrame();
}

}  // namespace tolvaret
