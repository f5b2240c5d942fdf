// The values that a stored number may have.
#pragma once

#include <cstdint>
#include <limits>

namespace tolvaret {

/// Both ends are included.
struct IntRange {
  std::int64_t low = std::numeric_limits<std::int64_t>::min();
  std::int64_t high = std::numeric_limits<std::int64_t>::max();

  constexpr bool Contains(std::int64_t value) const { return low <= value && value <= high; }
};

/// The indexes of `count` things.
constexpr IntRange IndexRange(int count) { return {0, count - 1}; }

/// Leaves room to count on without overflow.
inline constexpr IntRange kCounterRange{0, 1'000'000'000};
/// The ticks of the years 1 to 9999.
inline constexpr IntRange kTicksRange{0, 3'155'378'975'999'999'999};

}  // namespace tolvaret
