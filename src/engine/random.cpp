#include "engine/random.h"

#include "engine/engine.h"

namespace tolvaret {

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return mixed ^ (mixed >> 31);
}

int Random::Int(int low, int high) {
  if (high <= low) return low;
  // At most 2^32 values out of 2^64, so the bias of the remainder is below one in four billion.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

float Random::Float(float low, float high) {
  constexpr int kSteps = 1 << 24;
  return std::lerp(low, high, static_cast<float>(Int(0, kSteps)) / kSteps);
}

Random& Rng() { return Engine::Instance().random(); }

}  // namespace tolvaret
