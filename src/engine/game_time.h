// Game time: whole microseconds, advanced in fixed steps.
#pragma once

#include <cmath>
#include <cstdint>

namespace tolvaret {

using Micros = std::int64_t;

inline constexpr int kFramesPerSecond = 60;
inline constexpr Micros kMicrosPerSecond = 1'000'000;

inline Micros ToMicros(double seconds) { return std::llround(seconds * kMicrosPerSecond); }
constexpr float ToSeconds(Micros time) { return static_cast<float>(static_cast<double>(time) / kMicrosPerSecond); }
/// When a frame begins. Rounded up, so that a wait of N sixtieths of a second never takes N + 1 frames.
constexpr Micros FrameTime(std::int64_t frame) {
  return (frame * kMicrosPerSecond + kFramesPerSecond - 1) / kFramesPerSecond;
}

}  // namespace tolvaret
