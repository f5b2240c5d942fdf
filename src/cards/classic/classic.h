#pragma once

#include <array>

#include "cards/family.h"

namespace tolvaret {

// clang-format off
enum class VeltoType {
  RedZero, RedOne, RedTwo, RedThree, RedFour, RedFive, RedSix, RedSeven, RedEight, RedNine, RedDraw2, RedReverse,
  RedSkip,
  YellowZero, YellowOne, YellowTwo, YellowThree, YellowFour, YellowFive, YellowSix, YellowSeven, YellowEight,
  YellowNine, YellowDraw2, YellowReverse, YellowSkip,
  BlueZero, BlueOne, BlueTwo, BlueThree, BlueFour, BlueFive, BlueSix, BlueSeven, BlueEight, BlueNine, BlueDraw2,
  BlueReverse, BlueSkip,
  GreenZero, GreenOne, GreenTwo, GreenThree, GreenFour, GreenFive, GreenSix, GreenSeven, GreenEight, GreenNine,
  GreenDraw2, GreenReverse, GreenSkip,
  Wild, WildDraw4,
};

enum class VeltoTypeComponent {
  Red, Yellow, Blue, Green,
  Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine,
  Draw2, Reverse, Skip,
  Wild, WildDraw4,
};
// clang-format on

// The classic family: 108 cards, two of every type, the wilds included.
struct Classic {
  using Type = VeltoType;
  using Component = VeltoTypeComponent;

  static constexpr int kMaskBits = 128;
  static constexpr bool kDeckStartsFull = true;
  static constexpr std::array kPenaltyKinds{CardKind::DrawTwo};

  static constexpr std::array<Suit<Component>, 4> kSuits{{
      {VeltoColorType::RED, Component::Red, 1},
      {VeltoColorType::YELLOW, Component::Yellow, 2},
      {VeltoColorType::BLUE, Component::Blue, 3},
      {VeltoColorType::GREEN, Component::Green, 4},
  }};

  // A sign is its component, kind, sign number and points.
  static constexpr auto kTypes = [] {
    TypeTableBuilder<Component, Type::WildDraw4> table;
    for (const auto& suit : kSuits) {
      table.AddNumbers(suit, 0);
      table.AddColored(suit, {{Component::Draw2, CardKind::DrawTwo, 10, 20},
                              {Component::Reverse, CardKind::Reverse, 11, 20},
                              {Component::Skip, CardKind::Skip, 12, 20}});
    }
    table.AddWilds(kSuits, kNoColorCode,
                   {{Component::Wild, CardKind::Wild, 13, 50}, {Component::WildDraw4, CardKind::WildDrawFour, 14, 50}});
    return table.Build();
  }();

  // With two of each no table is needed. An index beyond the deck gives a value that is no type.
  static constexpr Type TypeOfIndex(int index) { return static_cast<Type>(index / 2); }
};

using VeltoCard = Card<Classic>;
using VeltoCollection = Collection<Classic>;
using VeltoUtils = Catalogue<Classic>;
using VeltoDeck = Deck<Classic>;
using VeltoRules = Rules<Classic>;
using VeltoLogic = Logic<Classic>;
using VeltoController = Controller<Classic>;

}  // namespace tolvaret
