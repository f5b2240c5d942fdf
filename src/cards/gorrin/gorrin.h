/*
 * Describes the Gorrin family as constant data, for which the shared templates named at the end
 * are instantiated. kSuits feeds the compile-time builder of kTypes, whose rows must come in the
 * order of VeltoGorrinType, because an enum value is used as its row number. The copies in the
 * rows then give out the card indices, so a change of order or copies renumbers the cards.
 */
#pragma once

#include <array>

#include "cards/family.h"

namespace tolvaret {

// clang-format off
enum class VeltoGorrinType {
  // Numbers and actions run colour by colour, twelve types each, so yellow starts at type 12. With
  // two copies a type, GorrinYellowOne owns card indices 24 and 25.
  GorrinRedOne, GorrinRedTwo, GorrinRedThree, GorrinRedFour, GorrinRedFive, GorrinRedSix, GorrinRedSeven,
  GorrinRedEight, GorrinRedNine, GorrinRedReverse, GorrinRedSkip, GorrinRedHit2,
  GorrinYellowOne, GorrinYellowTwo, GorrinYellowThree, GorrinYellowFour, GorrinYellowFive, GorrinYellowSix,
  GorrinYellowSeven, GorrinYellowEight, GorrinYellowNine, GorrinYellowReverse, GorrinYellowSkip, GorrinYellowHit2,
  GorrinBlueOne, GorrinBlueTwo, GorrinBlueThree, GorrinBlueFour, GorrinBlueFive, GorrinBlueSix, GorrinBlueSeven,
  GorrinBlueEight, GorrinBlueNine, GorrinBlueReverse, GorrinBlueSkip, GorrinBlueHit2,
  GorrinGreenOne, GorrinGreenTwo, GorrinGreenThree, GorrinGreenFour, GorrinGreenFive, GorrinGreenSix, GorrinGreenSeven,
  GorrinGreenEight, GorrinGreenNine, GorrinGreenReverse, GorrinGreenSkip, GorrinGreenHit2,
  GorrinRedDiscardAll, GorrinRedTradeHands, GorrinYellowDiscardAll, GorrinYellowTradeHands,
  GorrinBlueDiscardAll, GorrinBlueTradeHands, GorrinGreenDiscardAll, GorrinGreenTradeHands,
  GorrinWild, GorrinWildAllHit, GorrinWildHitFire,
};

// The nine numbers must stay consecutive from One, since AddNumbers reaches Five as One + 4. Each
// value is also a bit position in a 32-bit mask, where these 21 fit.
enum class VeltoGorrinTypeComponent {
  GorrinRed, GorrinYellow, GorrinBlue, GorrinGreen,
  One, Two, Three, Four, Five, Six, Seven, Eight, Nine,
  Reverse, Skip, Hit2, DiscardAll, TradeHands,
  GorrinWild, GorrinWildAllHit, GorrinWildHitFire,
};
// clang-format on

// The Gorrin family: 112 cards, with hits in place of draw cards, discard-all and trade-hands.
struct Gorrin {
  using Type = VeltoGorrinType;
  using Component = VeltoGorrinTypeComponent;

  static constexpr int kMaskBits = 112;
  static constexpr bool kDeckStartsFull = false;
  // A Skip on top is thus a pending penalty: one turn later another Skip of whatever colour may be
  // laid on it, but no wild.
  static constexpr std::array kPenaltyKinds{CardKind::Skip};

  static constexpr std::array<Suit<Component>, 4> kSuits{{
      {VeltoColorType::RED, Component::GorrinRed, 1},
      {VeltoColorType::YELLOW, Component::GorrinYellow, 2},
      {VeltoColorType::BLUE, Component::GorrinBlue, 3},
      {VeltoColorType::GREEN, Component::GorrinGreen, 4},
  }};

  // A sign is its component, kind, sign number, points and, unless two, copies.
  static constexpr auto kTypes = [] {
    TypeTableBuilder<Component, Type::GorrinWildHitFire> table;
    for (const auto& suit : kSuits) {
      table.AddNumbers(suit, 1);
      table.AddColored(suit, {{Component::Reverse, CardKind::Reverse, 11, 20},
                              {Component::Skip, CardKind::Skip, 12, 20},
                              {Component::Hit2, CardKind::Hit2, 13, 20}});
    }
    // A second loop, because the enum lists these after the numbers and actions of all four
    // colours. With one copy each they take indices 96 to 103.
    for (const auto& suit : kSuits) {
      table.AddColored(suit, {{Component::DiscardAll, CardKind::DiscardAll, 33, 30, 1},
                              {Component::TradeHands, CardKind::TradeHands, 34, 30, 1}});
    }
    table.AddWilds(kSuits, kNoColorCode,
                   {{Component::GorrinWild, CardKind::Wild, 13, 50, 4},
                    {Component::GorrinWildAllHit, CardKind::WildAllHit, 14, 50},
                    {Component::GorrinWildHitFire, CardKind::WildHitFire, 15, 50}});
    return table.Build();
  }();
};

using VeltoGorrinCard = Card<Gorrin>;
using VeltoGorrinCollection = Collection<Gorrin>;
using VeltoGorrinUtils = Catalogue<Gorrin>;
using VeltoGorrinDeck = Deck<Gorrin>;
using VeltoGorrinRules = Rules<Gorrin>;
using VeltoGorrinLogic = Logic<Gorrin>;
using VeltoGorrinController = Controller<Gorrin>;

}  // namespace tolvaret
