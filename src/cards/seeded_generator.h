#pragma once

#include <cstdint>

namespace tolvaret {

// A random sequence that depends on its seed alone, with every compiler and standard library (SplitMix64). Its very
// first number is well mixed, so neighbouring seeds may each serve a single draw.
//
// Never change the sequence: a saved Morva match keeps only the seed of its face pairing.
class SeededGenerator {
 public:
  constexpr explicit SeededGenerator(std::uint32_t seed) : _state(seed) {}

  // Uniform in [0, bound), to within 2^-33; 0 when that range is empty.
  constexpr int Next(int bound) {
    const std::uint64_t bits = _NextBits();
    return bound > 0 ? static_cast<int>(bits % static_cast<std::uint64_t>(bound)) : 0;
  }

 private:
  constexpr std::uint64_t _NextBits() {
    _state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  std::uint64_t _state;
};

}  // namespace tolvaret
