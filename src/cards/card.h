#pragma once

#include <algorithm>
#include <compare>
#include <optional>

#include "cards/family.h"

namespace tolvaret {

// One card, known by its index within its family: a small value to copy and compare. An index outside the family is
// kept as it is, but such a card has an empty mask and so joins no collection.
template <CardFamily F>
class Card {
 public:
  using Family = F;
  using Type = typename F::Type;

  constexpr explicit Card(int index) : _index(index) {}
  // A mask that is not one card's gives the card of index 0.
  constexpr explicit Card(const CardMask& mask) : _index(IndexOfMask<F>(mask)) {}

  // The copy of the type with the lowest index.
  static constexpr Card FirstOf(Type type) {
    return Card(static_cast<int>(std::ranges::find(kIndexToType<F>, type) - kIndexToType<F>.begin()));
  }

  // The lowest card of the colour; none when the family does not have that colour.
  static constexpr std::optional<Card> FirstOf(VeltoColorType color) {
    for (int index = 0; index < kCardCount<F>; ++index) {
      if (Card(index).Color() == color) return Card(index);
    }
    return std::nullopt;
  }

  constexpr int Index() const { return _index; }
  constexpr bool IsValid() const { return _index >= 0 && _index < kCardCount<F>; }
  constexpr CardMask Mask() const { return IsValid() ? CardMask::Bit(_index) : CardMask(); }

  constexpr Type TypeIndex() const {
    if constexpr (requires { F::TypeOfIndex(0); }) {
      return F::TypeOfIndex(_index);
    } else {
      return IsValid() ? kIndexToType<F>[_index] : Type{};
    }
  }
  constexpr int TypeValue() const { return static_cast<int>(TypeIndex()); }

  constexpr const CardTypeInfo<typename F::Component>& Info() const { return TypeInfoOf<F>(TypeIndex()); }
  constexpr CardKind Kind() const { return Info().sign.kind; }
  // None for a wild.
  constexpr std::optional<VeltoColorType> Color() const { return Info().color; }

  constexpr VeltoMorvaSide SideIndex() const requires TwoSidedFamily<F> {
    return TypeIndex() >= F::kFirstDarkType ? VeltoMorvaSide::DarkSide : VeltoMorvaSide::LightSide;
  }

  // Turns the card over, by the pairing in force.
  void ChangeSide() requires TwoSidedFamily<F> { _index = F::Pairing::Instance().OtherFace(_index); }

  constexpr auto operator<=>(const Card&) const = default;

 private:
  int _index;
};

}  // namespace tolvaret
