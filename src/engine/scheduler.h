// Keeps the waiting routines and wakes them in order of due time, ties in the order in which they began to wait.
#pragma once

#include <vector>

#include "engine/routine.h"

namespace tolvaret {

struct Routine::State : std::enable_shared_from_this<State> {
  explicit State(Frame frame) : outermost(frame), innermost(frame) {}
  State(const State&) = delete;
  ~State() { outermost.destroy(); }

  Frame outermost, innermost;
  Handle<Tracked> owner;
  std::uint64_t ticket = 0;  // names the wait that may wake it; a stop makes that wait stale
  bool running = false;
  bool onStack = false;
};

class Scheduler {
 public:
  /// Runs the routine up to its next wait. Does nothing when it is running or has ended.
  void Start(const Routine& routine, Tracked& owner);
  void Suspend(Routine::State& routine, const Wait& wait);

  void BeginFrame(Micros now);
  void RunDue();
  void RunEndOfFrame();
  /// Frees the routines whose owner is gone without waiting for them to fall due.
  void DropOrphans();
  /// How many routines have ended early because they touched a destroyed node. Nothing else tells of these.
  int RoutinesCutShort() const { return _cutShort; }

 private:
  struct Waiting {
    std::shared_ptr<Routine::State> routine;
    std::uint64_t ticket;
    Micros due;
  };
  static bool _Later(const Waiting& lhs, const Waiting& rhs);
  void _Resume(Routine::State& routine);
  void _Wake(const Waiting& waiting);
  void _WakeAll(std::vector<Waiting>& batch);

  std::vector<Waiting> _timed;  // a heap, earliest first
  std::vector<Waiting> _nextFrame, _thisFrame, _endOfFrame, _ending;
  Micros _now = 0;
  Micros _waitsCountFrom = 0;
  std::uint64_t _lastTicket = 0;
  int _cutShort = 0;
};

}  // namespace tolvaret
