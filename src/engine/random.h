// The run's random numbers. The sequence depends on the seed alone, with every compiler and standard library.
#pragma once

#include <cstdint>
#include <iterator>

namespace tolvaret {

class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  std::uint64_t Next();
  /// From `low` to `high`, both included.
  int Int(int low, int high);
  /// From `low` to `high`, both included.
  float Float(float low, float high);
  /// True `percent` times in a hundred.
  bool Chance(int percent) { return Int(0, 99) < percent; }
  /// One element of a container that is not empty.
  template <class Container>
  auto Pick(const Container& items) {
    return *std::next(std::begin(items), Int(0, static_cast<int>(std::size(items)) - 1));
  }

 private:
  std::uint64_t _state;
};

/// The generator of the current run.
Random& Rng();

}  // namespace tolvaret
