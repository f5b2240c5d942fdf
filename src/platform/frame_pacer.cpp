#include "platform/frame_pacer.h"

#include <algorithm>

namespace tolvaret::platform {

int FramePacer::TakeSteps(Time now) {
  if (now < _due) return 0;
  // Half a step of slack keeps a display near 60 Hz at one step a drawing, where jitter would give two and then none.
  const std::int64_t steps = std::max<std::int64_t>(1, (now - _due + kStep / 2) / kStep);
  if (steps > kMostSteps) {
    _due = now + kStep;
    return kMostSteps;
  }
  _due += steps * kStep;
  return static_cast<int>(steps);
}

}  // namespace tolvaret::platform
