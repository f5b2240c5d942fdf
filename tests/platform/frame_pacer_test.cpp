#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include "engine/random.h"

namespace tolvaret::platform {
namespace {

using namespace std::chrono_literals;

struct Tally {
  int steps = 0, leaps = 0;
};

/// A minute of the main loop on a display that wakes it at this rate, give or take a millisecond.
Tally Watch(double hertz) {
  const FramePacer::Time start;
  FramePacer pacer(start);
  Random random(1);
  Tally tally;
  for (int refresh = 0; refresh < hertz * 60; ++refresh) {
    const auto now = start + 1us * std::llround(refresh * 1e6 / hertz + random.Int(0, 2000));
    const int steps = pacer.TakeSteps(now);
    tally.steps += steps;
    tally.leaps += steps > 1 ? 1 : 0;
  }
  return tally;
}

TEST(FramePacer, RunsSixtyStepsASecondOnEveryDisplay) {
  for (const double hertz : {24.0, 30.0, 59.94, 60.0, 75.0, 144.0}) EXPECT_NEAR(Watch(hertz).steps, 3600, 3) << hertz;
}

TEST(FramePacer, DoesNotStutterOnADisplayJustUnderSixtyHertz) {
  EXPECT_LE(Watch(59.94).leaps, 4);  // it loses 3.6 frames a minute
}

TEST(FramePacer, ForgetsALongStall) {
  const FramePacer::Time start;
  FramePacer pacer(start);
  EXPECT_EQ(pacer.TakeSteps(start + 10s), FramePacer::kMostSteps);
  EXPECT_EQ(pacer.TakeSteps(start + 10s + FramePacer::kStep), 1);
}

}  // namespace
}  // namespace tolvaret::platform
