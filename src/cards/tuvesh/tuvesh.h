/*
 * Sets out the Tuvesh family as constant tables for the shared card templates. The suits, listed
 * in the colour order of the enum, drive the building of kTypes, and the copies in its rows fix
 * how many cards there are and which indices each type has. Order therefore matters twice: an
 * enumerator's value is its row, and the rows before it decide its first index.
 */
#pragma once

#include <array>

#include "cards/family.h"

namespace tolvaret {

// clang-format off
enum class VeltoTuveshType {
  // A colour holds twelve types of two copies and one of a single copy, 25 cards in all, so
  // BlueDiscardColor is index 24 alone and GreenOne begins at 25.
  BlueOne, BlueTwo, BlueThree, BlueFour, BlueFive, BlueSix, BlueSeven, BlueEight, BlueNine, BlueDrawOne, BlueReverse,
  BlueSkip, BlueDiscardColor,
  GreenOne, GreenTwo, GreenThree, GreenFour, GreenFive, GreenSix, GreenSeven, GreenEight, GreenNine, GreenDrawOne,
  GreenReverse, GreenSkip, GreenDiscardColor,
  RedOne, RedTwo, RedThree, RedFour, RedFive, RedSix, RedSeven, RedEight, RedNine, RedDrawOne, RedReverse, RedSkip,
  RedDiscardColor,
  YellowOne, YellowTwo, YellowThree, YellowFour, YellowFive, YellowSix, YellowSeven, YellowEight, YellowNine,
  YellowDrawOne, YellowReverse, YellowSkip, YellowDiscardColor,
  Wild, WildTuvesh,
};

enum class VeltoTuveshTypeComponent {
  Blue, Green, Red, Yellow,
  One, Two, Three, Four, Five, Six, Seven, Eight, Nine,
  DrawOne, Reverse, Skip, DiscardColor,
  Wild, WildTuvesh,
};
// clang-format on

// The Tuvesh family: 110 cards, with discard-colour cards and six wilds that feed the launcher.
struct Tuvesh {
  using Type = VeltoTuveshType;
  using Component = VeltoTuveshTypeComponent;

  // Four colours of 25 cards and ten wilds make 110, so every card has a bit; MaskOfIndex gives an
  // empty mask from 110 up.
  static constexpr int kMaskBits = 110;
  static constexpr bool kDeckStartsFull = true;
  static constexpr std::array kPenaltyKinds{CardKind::DrawOne};

  // The colours come in another order here, but keep their codes.
  static constexpr std::array<Suit<Component>, 4> kSuits{{
      {VeltoColorType::BLUE, Component::Blue, 3},
      {VeltoColorType::GREEN, Component::Green, 4},
      {VeltoColorType::RED, Component::Red, 1},
      {VeltoColorType::YELLOW, Component::Yellow, 2},
  }};

  // A sign is its component, kind, sign number, points and, unless two, copies.
  static constexpr auto kTypes = [] {
    TypeTableBuilder<Component, Type::WildTuvesh> table;
    for (const auto& suit : kSuits) {
      table.AddNumbers(suit, 1);
      // DiscardColor is added in this same loop because the enum keeps it inside its colour, as
      // the thirteenth type.
      table.AddColored(suit, {{Component::DrawOne, CardKind::DrawOne, 10, 20},
                              {Component::Reverse, CardKind::Reverse, 11, 20},
                              {Component::Skip, CardKind::Skip, 12, 20},
                              {Component::DiscardColor, CardKind::DiscardColor, 13, 20, 1}});
    }
    table.AddWilds(
        kSuits, kNoColorCode,
        {{Component::Wild, CardKind::Wild, 13, 50, 4}, {Component::WildTuvesh, CardKind::WildTuvesh, 14, 50, 6}});
    return table.Build();
  }();
};

using VeltoTuveshCard = Card<Tuvesh>;
using VeltoTuveshCollection = Collection<Tuvesh>;
using VeltoTuveshUtils = Catalogue<Tuvesh>;
using VeltoTuveshDeck = Deck<Tuvesh>;
using VeltoTuveshRules = Rules<Tuvesh>;
using VeltoTuveshLogic = Logic<Tuvesh>;
using VeltoTuveshController = Controller<Tuvesh>;

}  // namespace tolvaret
