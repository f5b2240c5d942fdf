#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "cards/utils.h"

namespace tolvaret {

// A fixed set of 256 bits, one for each card index.
class CardMask {
 public:
  static constexpr int kBits = 256;

  // The mask of one bit; empty for a position outside the set.
  static constexpr CardMask Bit(int position) {
    CardMask mask;
    if (position >= 0 && position < kBits) mask._words[position / kWordBits] = Word{1} << (position % kWordBits);
    return mask;
  }

  constexpr bool Any() const { return *this != CardMask(); }

  constexpr int Count() const {
    int count = 0;
    for (const Word word : _words) count += Utils::NumberOfSetBits(word);
    return count;
  }

  // The position of the lowest set bit at or above `from`; kBits when there is none.
  constexpr int FindFrom(int from) const {
    for (int position = from; position < kBits; position += kWordBits - position % kWordBits) {
      const Word rest = _words[position / kWordBits] >> (position % kWordBits);
      if (rest != 0) return position + std::countr_zero(rest);
    }
    return kBits;
  }

  friend constexpr CardMask operator|(CardMask lhs, const CardMask& rhs) {
    for (std::size_t i = 0; i < kWords; ++i) lhs._words[i] |= rhs._words[i];
    return lhs;
  }

  friend constexpr CardMask operator&(CardMask lhs, const CardMask& rhs) {
    for (std::size_t i = 0; i < kWords; ++i) lhs._words[i] &= rhs._words[i];
    return lhs;
  }

  friend constexpr CardMask operator~(CardMask mask) {
    for (Word& word : mask._words) word = ~word;
    return mask;
  }

  constexpr bool operator==(const CardMask&) const = default;

 private:
  using Word = std::uint64_t;
  static constexpr int kWordBits = 64;
  static constexpr std::size_t kWords = kBits / kWordBits;

  std::array<Word, kWords> _words{};
};

}  // namespace tolvaret
