/*
 * Reads the system clock in ticks since 1970 and derives from it local calendar ticks and whole
 * Unix seconds.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>

namespace tolvaret::platform {
namespace {

std::int64_t UnixTicks() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Clock::kTicksPerSecond>>;
  return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t SystemClock::LocalTicks() const {
  const std::int64_t ticks = UnixTicks();
  const std::time_t seconds = ticks / kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is in seconds east of UTC, daylight saving included: one hour ahead adds 3600 *
  // kTicksPerSecond.
  return kUnixEpochTicks + ticks + local.tm_gmtoff * kTicksPerSecond;
}

std::int64_t SystemClock::UnixSeconds() const { return UnixTicks() / kTicksPerSecond; }

}  // namespace tolvaret::platform
