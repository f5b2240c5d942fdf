#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <type_traits>

#include "cards/card_mask.h"
#include "cards/type_table.h"

namespace tolvaret {

// A card family is an empty struct of constant tables; all else is written once, over this concept.
template <class F>
concept CardFamily = std::is_enum_v<typename F::Type> && std::is_enum_v<typename F::Component> && requires {
  // Its colours, and one row for each value of F::Type.
  std::span<const Suit<typename F::Component>>(F::kSuits);
  std::span<const CardTypeInfo<typename F::Component>>(F::kTypes);
  // The kinds that can be answered in kind while their penalty is pending.
  std::span<const CardKind>(F::kPenaltyKinds);
  // Whether a new deck is ready to draw from, or empty until its first Reset.
  { F::kDeckStartsFull } -> std::convertible_to<bool>;
  // How many bits of a mask stand for an index.
  requires F::kMaskBits <= CardMask::kBits;
};

// A family whose cards have a light and a dark face, each with an index of its own.
template <class F>
concept TwoSidedFamily = CardFamily<F> && requires {
  typename F::Pairing;
};

template <CardFamily F>
class Card;
template <CardFamily F>
class Collection;
template <CardFamily F>
class Catalogue;
template <CardFamily F>
class Deck;
template <CardFamily F>
class Rules;
template <CardFamily F>
class Logic;
template <CardFamily F>
class Controller;

// The number of card indices; in a two-sided family that is twice the size of the deck.
template <CardFamily F>
inline constexpr int kCardCount = [] {
  int count = 0;
  for (const auto& info : F::kTypes) count += info.sign.copies;
  return count;
}();

// The number of cards in a full deck.
template <CardFamily F>
inline constexpr int kDeckSize = TwoSidedFamily<F> ? kCardCount<F> / 2 : kCardCount<F>;

template <CardFamily F>
inline constexpr auto kIndexToType = [] {
  std::array<typename F::Type, kCardCount<F>> types{};
  std::size_t index = 0;
  for (std::size_t type = 0; type < F::kTypes.size(); ++type) {
    for (int copy = 0; copy < F::kTypes[type].sign.copies; ++copy) types[index++] = static_cast<typename F::Type>(type);
  }
  return types;
}();

template <CardFamily F>
constexpr bool IsKnownType(typename F::Type type) {
  return static_cast<std::size_t>(type) < F::kTypes.size();
}

template <CardFamily F>
inline constexpr CardTypeInfo<typename F::Component> kBlankTypeInfo{};

// The type's row; for a value that is no type, a blank one without colour, points or components.
template <CardFamily F>
constexpr const CardTypeInfo<typename F::Component>& TypeInfoOf(typename F::Type type) {
  return IsKnownType<F>(type) ? F::kTypes[static_cast<std::size_t>(type)] : kBlankTypeInfo<F>;
}

// The mask of one index; empty for an index that has no bit.
template <CardFamily F>
constexpr CardMask MaskOfIndex(int index) {
  return index < F::kMaskBits ? CardMask::Bit(index) : CardMask();
}

// The index of a one-bit mask; 0 for any other mask.
template <CardFamily F>
constexpr int IndexOfMask(const CardMask& mask) {
  const int lowest = mask.FindFrom(0);
  return mask.Count() == 1 && lowest < F::kMaskBits ? lowest : 0;
}

}  // namespace tolvaret
