/*
 * Describes a two-sided family in a single table: the light types with their wilds, then the dark
 * types with theirs. Card indices are given out in that order, which is how the two halves come to
 * agree with the light-first numbering of FacePairing. The Pairing alias is what makes Morva a
 * TwoSidedFamily; that halves its deck size to 112 and gives its Logic the calls that seed the
 * pairing and look up the other face.
 */
#pragma once

#include <array>
#include <span>

#include "cards/family.h"
#include "cards/morva/face_pairing.h"

namespace tolvaret {

// clang-format off
enum class VeltoMorvaType {
  // Thirteen types to a colour, two copies each, take 104 indices, and two wilds with four copies
  // fill up the 112. MorvaLightYellowOne is type 13 and owns indices 26 and 27.
  MorvaLightRedOne, MorvaLightRedTwo, MorvaLightRedThree, MorvaLightRedFour, MorvaLightRedFive, MorvaLightRedSix,
  MorvaLightRedSeven, MorvaLightRedEight, MorvaLightRedNine, MorvaLightRedDraw1, MorvaLightRedReverse,
  MorvaLightRedSkip, MorvaLightRedFlip,
  MorvaLightYellowOne, MorvaLightYellowTwo, MorvaLightYellowThree, MorvaLightYellowFour, MorvaLightYellowFive,
  MorvaLightYellowSix, MorvaLightYellowSeven, MorvaLightYellowEight, MorvaLightYellowNine, MorvaLightYellowDraw1,
  MorvaLightYellowReverse, MorvaLightYellowSkip, MorvaLightYellowFlip,
  MorvaLightBlueOne, MorvaLightBlueTwo, MorvaLightBlueThree, MorvaLightBlueFour, MorvaLightBlueFive, MorvaLightBlueSix,
  MorvaLightBlueSeven, MorvaLightBlueEight, MorvaLightBlueNine, MorvaLightBlueDraw1, MorvaLightBlueReverse,
  MorvaLightBlueSkip, MorvaLightBlueFlip,
  MorvaLightGreenOne, MorvaLightGreenTwo, MorvaLightGreenThree, MorvaLightGreenFour, MorvaLightGreenFive,
  MorvaLightGreenSix, MorvaLightGreenSeven, MorvaLightGreenEight, MorvaLightGreenNine, MorvaLightGreenDraw1,
  MorvaLightGreenReverse, MorvaLightGreenSkip, MorvaLightGreenFlip,
  MorvaLightWild, MorvaLightWildDraw2,

  // The dark block mirrors the light one in size: 54 types and 112 copies. Moving a type across
  // this border would upset the even split that the pairing relies on, yet the static_assert
  // below, which sees only the total, would still pass.
  MorvaDarkPinkOne, MorvaDarkPinkTwo, MorvaDarkPinkThree, MorvaDarkPinkFour, MorvaDarkPinkFive, MorvaDarkPinkSix,
  MorvaDarkPinkSeven, MorvaDarkPinkEight, MorvaDarkPinkNine, MorvaDarkPinkDraw5, MorvaDarkPinkReverse,
  MorvaDarkPinkSkipEveryone, MorvaDarkPinkFlip,
  MorvaDarkTealOne, MorvaDarkTealTwo, MorvaDarkTealThree, MorvaDarkTealFour, MorvaDarkTealFive, MorvaDarkTealSix,
  MorvaDarkTealSeven, MorvaDarkTealEight, MorvaDarkTealNine, MorvaDarkTealDraw5, MorvaDarkTealReverse,
  MorvaDarkTealSkipEveryone, MorvaDarkTealFlip,
  MorvaDarkOrangeOne, MorvaDarkOrangeTwo, MorvaDarkOrangeThree, MorvaDarkOrangeFour, MorvaDarkOrangeFive,
  MorvaDarkOrangeSix, MorvaDarkOrangeSeven, MorvaDarkOrangeEight, MorvaDarkOrangeNine, MorvaDarkOrangeDraw5,
  MorvaDarkOrangeReverse, MorvaDarkOrangeSkipEveryone, MorvaDarkOrangeFlip,
  MorvaDarkPurpleOne, MorvaDarkPurpleTwo, MorvaDarkPurpleThree, MorvaDarkPurpleFour, MorvaDarkPurpleFive,
  MorvaDarkPurpleSix, MorvaDarkPurpleSeven, MorvaDarkPurpleEight, MorvaDarkPurpleNine, MorvaDarkPurpleDraw5,
  MorvaDarkPurpleReverse, MorvaDarkPurpleSkipEveryone, MorvaDarkPurpleFlip,
  MorvaDarkWild, MorvaDarkWildDrawColor,
};

// The values are bit positions in a type's 32-bit details, of which these use 27. The numbers
// serve both sides and must stay consecutive from One.
enum class VeltoMorvaTypeComponent {
  MorvaLightRed, MorvaLightYellow, MorvaLightBlue, MorvaLightGreen,
  One, Two, Three, Four, Five, Six, Seven, Eight, Nine,
  Draw1, Reverse, Skip, Flip,
  MorvaLightWild, MorvaLightWildDraw2,
  MorvaDarkPink, MorvaDarkTeal, MorvaDarkOrange, MorvaDarkPurple,
  Draw5, SkipEveryone,
  MorvaDarkWild, MorvaDarkWildDrawColor,
};
// clang-format on

// The Morva family: 112 two-sided cards. Each face has its own index: light 0 to 111, dark 112 to 223.
struct Morva {
  using Type = VeltoMorvaType;
  using Component = VeltoMorvaTypeComponent;
  using Pairing = FacePairing;

  // One bit for each face, not for each card, hence twice the deck size.
  static constexpr int kMaskBits = 224;
  static constexpr bool kDeckStartsFull = false;
  // On the turn after a draw card either of these kinds may answer it, whatever its colour, but no
  // wild may. The wild draw cards are not listed, so on top they follow ordinary matching from the
  // start.
  static constexpr std::array kPenaltyKinds{CardKind::DrawOne, CardKind::DrawFive};
  static constexpr Type kFirstDarkType = Type::MorvaDarkPinkOne;

  // Unlike all other wilds, the dark ones are a colour of their own: they match each other and no coloured card.
  static constexpr int kDarkWildColorCode = 5;

  // Light colours have codes 1 to 4 and dark ones 6 to 9, so a light colour cannot equal a dark
  // one. The light suits must come first, because the two spans below split the list by position.
  static constexpr std::array<Suit<Component>, 8> kSuits{{
      {VeltoColorType::RED, Component::MorvaLightRed, 1},
      {VeltoColorType::YELLOW, Component::MorvaLightYellow, 2},
      {VeltoColorType::BLUE, Component::MorvaLightBlue, 3},
      {VeltoColorType::GREEN, Component::MorvaLightGreen, 4},
      {VeltoColorType::PINK, Component::MorvaDarkPink, 6},
      {VeltoColorType::TEAL, Component::MorvaDarkTeal, 7},
      {VeltoColorType::ORANGE, Component::MorvaDarkOrange, 8},
      {VeltoColorType::PURPLE, Component::MorvaDarkPurple, 9},
  }};
  static constexpr auto kLightSuits = std::span(kSuits).first<4>();
  static constexpr auto kDarkSuits = std::span(kSuits).last<4>();

  // A sign is its component, kind, sign number, points and, unless two, copies.
  static constexpr auto kTypes = [] {
    // The last type sets the table's length, 107 + 1 = 108 rows. One row too many or too few stops
    // compilation, but rows in the wrong order do not.
    TypeTableBuilder<Component, Type::MorvaDarkWildDrawColor> table;
    for (const auto& suit : kLightSuits) {
      table.AddNumbers(suit, 1);
      table.AddColored(suit, {{Component::Draw1, CardKind::DrawOne, 10, 10},
                              {Component::Reverse, CardKind::Reverse, 11, 20},
                              {Component::Skip, CardKind::Skip, 12, 20},
                              {Component::Flip, CardKind::Flip, 13, 20}});
    }
    table.AddWilds(kLightSuits, kNoColorCode,
                   {{Component::MorvaLightWild, CardKind::Wild, 13, 50, 4},
                    {Component::MorvaLightWildDraw2, CardKind::WildDrawTwo, 14, 50, 4}});
    for (const auto& suit : kDarkSuits) {
      table.AddNumbers(suit, 1);
      table.AddColored(suit, {{Component::Draw5, CardKind::DrawFive, 10, 20},
                              {Component::Reverse, CardKind::Reverse, 11, 20},
                              {Component::SkipEveryone, CardKind::SkipEveryone, 12, 30},
                              {Component::Flip, CardKind::Flip, 13, 20}});
    }
    // With colour code 5 MorvaDarkWild gets the filter code 511340, while MorvaLightWild with code
    // 0 gets 11350.
    table.AddWilds(kDarkSuits, kDarkWildColorCode,
                   {{Component::MorvaDarkWild, CardKind::Wild, 13, 40, 4},
                    {Component::MorvaDarkWildDrawColor, CardKind::WildDrawColor, 14, 60, 4}});
    return table.Build();
  }();
};

// FacePairing fixes its face count on its own, so a change of copies above needs a matching change
// there.
static_assert(kCardCount<Morva> == FacePairing::kFaces);

using VeltoMorvaCard = Card<Morva>;
using VeltoMorvaCollection = Collection<Morva>;
using VeltoMorvaUtils = Catalogue<Morva>;
using VeltoMorvaDeck = Deck<Morva>;
using VeltoMorvaRules = Rules<Morva>;
using VeltoMorvaLogic = Logic<Morva>;
using VeltoMorvaController = Controller<Morva>;

}  // namespace tolvaret
