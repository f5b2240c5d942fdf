#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>

#include "cards/card_kind.h"
#include "cards/color.h"

namespace tolvaret {

// The colour code of the wilds that go with every colour.
inline constexpr int kNoColorCode = 0;

// A colour as one family uses it.
template <class Component>
struct Suit {
  VeltoColorType color;
  Component component;
  int colorCode;
};

// What a card shows apart from its colour. The play rule compares numbers, not kinds, and some kinds share a number.
template <class Component>
struct CardSign {
  Component component{};
  CardKind kind = CardKind::Number;
  int number = 0;
  int points = 0;
  int copies = 2;  // in the deck, of each colour
};

// All that is known of one card type: a row of its family's table.
template <class Component>
struct CardTypeInfo {
  CardSign<Component> sign;
  std::optional<VeltoColorType> color;  // none for a wild
  int colorCode = kNoColorCode;         // what the play rule compares
  std::uint32_t details = 0;            // one bit for each component: the sign and every colour the type goes with

  static constexpr std::uint32_t DetailBit(Component component) { return 1U << static_cast<int>(component); }

  constexpr bool Holds(Component component) const { return (details & DetailBit(component)) != 0; }

  // Colour, sign and points in one number, as the digits C1SSPP.
  constexpr int FilterCode() const { return colorCode * 100000 + 10000 + sign.number * 100 + sign.points; }
};

// Writes a family's table at compile time, in the order of its types. The card indices follow the same order, each type
// taking as many as it has copies.
template <class Component, auto kLastType>
class TypeTableBuilder {
 public:
  using Info = CardTypeInfo<Component>;
  using Signs = std::initializer_list<CardSign<Component>>;
  using Table = std::array<Info, static_cast<std::size_t>(kLastType) + 1>;

  // The numbers from `lowest` to nine, each worth its face.
  constexpr void AddNumbers(const Suit<Component>& suit, int lowest) {
    for (int number = lowest; number <= kHighestNumber; ++number) {
      const auto component = static_cast<Component>(static_cast<int>(Component::One) + number - 1);
      AddColored(suit, {{component, CardKind::Number, number, number}});
    }
  }

  constexpr void AddColored(const Suit<Component>& suit, Signs signs) {
    for (const auto& sign : signs) _Add({sign, suit.color, suit.colorCode, Info::DetailBit(suit.component)});
  }

  constexpr void AddWilds(std::span<const Suit<Component>> suits, int colorCode, Signs signs) {
    std::uint32_t everyColor = 0;
    for (const auto& suit : suits) everyColor |= Info::DetailBit(suit.component);
    for (const auto& sign : signs) _Add({sign, std::nullopt, colorCode, everyColor});
  }

  // Does not compile unless every type has its row.
  constexpr Table Build() const {
    if (_size != _table.size()) throw std::logic_error("a card type has no row");
    return _table;
  }

 private:
  static constexpr int kHighestNumber = 9;

  constexpr void _Add(Info info) {
    info.details |= Info::DetailBit(info.sign.component);
    _table.at(_size++) = info;
  }

  Table _table{};
  std::size_t _size = 0;
};

}  // namespace tolvaret
