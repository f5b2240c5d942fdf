// The machine's calendar clock.
#pragma once

#include "engine/device.h"

namespace tolvaret::platform {

/// The start of 1970 in the ticks of Clock::LocalTicks.
inline constexpr std::int64_t kUnixEpochTicks = 62'135'596'800 * Clock::kTicksPerSecond;

class SystemClock final : public Clock {
 public:
  std::int64_t LocalTicks() const override;
  std::int64_t UnixSeconds() const override;
};

}  // namespace tolvaret::platform
