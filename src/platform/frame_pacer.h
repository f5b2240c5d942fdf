// Keeps the game at sixty steps a second, whatever the display does.
#pragma once

#include <chrono>

#include "engine/game_time.h"

namespace tolvaret::platform {

class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  static constexpr std::chrono::nanoseconds kStep =
      std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
  /// After a longer stall the game goes on from where it was, rather than leap ahead.
  static constexpr int kMostSteps = 5;

  explicit FramePacer(Time now) : _due(now) {}

  Time NextDue() const { return _due; }
  /// How many steps to run before the next drawing.
  int TakeSteps(Time now);

 private:
  Time _due;
};

}  // namespace tolvaret::platform
