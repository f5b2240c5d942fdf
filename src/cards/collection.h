#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

#include "cards/card.h"

namespace tolvaret {

// A set of cards of one family, such as a hand, as one bit for each card. It is walked in ascending index order, and
// only the two operations that return a list allocate.
template <CardFamily F>
class Collection {
 public:
  class Iterator {
   public:
    using value_type = Card<F>;
    using difference_type = std::ptrdiff_t;

    constexpr Iterator() = default;
    constexpr explicit Iterator(const CardMask& mask) : _mask(mask), _index(mask.FindFrom(0)) {}

    constexpr Card<F> operator*() const { return Card<F>(_index); }
    constexpr Iterator& operator++() {
      _index = _mask.FindFrom(_index + 1);
      return *this;
    }
    constexpr Iterator operator++(int) {
      const Iterator before = *this;
      ++*this;
      return before;
    }
    constexpr bool operator==(const Iterator& other) const { return _index == other._index; }

   private:
    CardMask _mask;  // a copy, so that the collection may change during the walk
    int _index = CardMask::kBits;
  };

  constexpr Collection() = default;
  constexpr explicit Collection(const CardMask& mask) : _mask(mask) {}
  constexpr explicit Collection(std::span<const Card<F>> cards) {
    for (const Card<F> card : cards) Add(card);
  }

  constexpr const CardMask& Mask() const { return _mask; }
  constexpr int Size() const { return _mask.Count(); }
  constexpr bool Empty() const { return !_mask.Any(); }
  constexpr bool Contain(Card<F> card) const { return (_mask & card.Mask()).Any(); }

  constexpr void Add(Card<F> card) { _mask = _mask | card.Mask(); }
  constexpr void Remove(Card<F> card) { _mask = _mask & ~card.Mask(); }
  constexpr void Remove(const Collection& other) { _mask = _mask & ~other._mask; }

  // The cards that pass the test.
  template <std::predicate<Card<F>> Test>
  constexpr Collection Where(Test test) const {
    Collection passed;
    for (const Card<F> card : *this) {
      if (test(card)) passed.Add(card);
    }
    return passed;
  }

  std::vector<Card<F>> GetCards() const {
    std::vector<Card<F>> cards;
    cards.reserve(Size());
    for (const Card<F> card : *this) cards.push_back(card);
    return cards;
  }

  std::vector<int> GetCardsIndex() const {
    std::vector<int> indices;
    indices.reserve(Size());
    for (const Card<F> card : *this) indices.push_back(card.Index());
    return indices;
  }

  constexpr Iterator begin() const { return Iterator(_mask); }
  constexpr Iterator end() const { return Iterator(); }

  constexpr bool operator==(const Collection&) const = default;

 private:
  CardMask _mask;
};

}  // namespace tolvaret
