#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "cards/seeder.h"

namespace tolvaret {

// The random and bit helpers that belong to no card family.
class Utils {
 public:
  static constexpr int NumberOfSetBits(std::uint64_t word) { return std::popcount(word); }

  // Uniform in [0, max).
  static int RandomizeInt(int max) { return Seeder<Utils>::Instance().NextGenerator().Next(max); }

  // Moves the elements out of the list, in random order.
  template <class T>
  [[nodiscard]] static std::vector<T> Randomize(std::vector<T>& list) {
    return _Randomize<Utils>(list);
  }

 protected:
  template <class Owner, class T>
  static std::vector<T> _Randomize(std::vector<T>& list) {
    SeededGenerator generator = Seeder<Owner>::Instance().NextGenerator();
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    while (!list.empty()) {
      const auto picked = list.begin() + generator.Next(static_cast<int>(list.size()));
      shuffled.push_back(std::move(*picked));
      list.erase(picked);
    }
    return shuffled;
  }
};

}  // namespace tolvaret
