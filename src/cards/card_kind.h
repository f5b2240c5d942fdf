#pragma once

namespace tolvaret {

// What a card does, whatever its family and colour.
enum class CardKind {
  Number,

  // The actions.
  Skip,
  SkipEveryone,
  Reverse,
  DrawOne,
  DrawTwo,
  DrawFive,
  Flip,
  Hit2,
  DiscardAll,
  TradeHands,
  DiscardColor,

  // The wilds, which stay last. The first only chooses a colour.
  Wild,
  WildDrawTwo,
  WildDrawFour,
  WildDrawColor,
  WildAllHit,
  WildHitFire,
  WildTuvesh,
};

constexpr bool IsWildKind(CardKind kind) { return kind >= CardKind::Wild; }
constexpr bool IsActionKind(CardKind kind) { return kind != CardKind::Number && !IsWildKind(kind); }

}  // namespace tolvaret
