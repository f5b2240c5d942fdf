// What kind of card a card is, and which card a bot lays. The kind tests take a card of any family and are false for no
// card.
#pragma once

#include <algorithm>

#include "core/color_type_manager.h"
#include "core/seat.h"
#include "match/any_card.h"
#include "match/table_side.h"

namespace tolvaret {

class VeltoGameLogic {
 public:
  static bool Is(MaybeCard card, CardKind kind) { return card && card->Kind() == kind; }
  static bool IsWild(MaybeCard card) { return card && IsWildKind(card->Kind()); }
  static bool IsAction(MaybeCard card) { return card && IsActionKind(card->Kind()); }
  static bool IsNumber(MaybeCard card) { return Is(card, CardKind::Number); }
  static bool IsSkip(MaybeCard card) { return Is(card, CardKind::Skip); }
  static bool IsSkipEveryOne(MaybeCard card) { return Is(card, CardKind::SkipEveryone); }
  static bool IsReverse(MaybeCard card) { return Is(card, CardKind::Reverse); }
  static bool IsDrawOne(MaybeCard card) { return Is(card, CardKind::DrawOne); }
  static bool IsDrawTwo(MaybeCard card) { return Is(card, CardKind::DrawTwo); }
  static bool IsDrawFive(MaybeCard card) { return Is(card, CardKind::DrawFive); }
  static bool IsFlip(MaybeCard card) { return Is(card, CardKind::Flip); }
  static bool IsHit2(MaybeCard card) { return Is(card, CardKind::Hit2); }
  static bool IsDiscardAllCard(MaybeCard card) { return Is(card, CardKind::DiscardAll); }
  static bool IsTradeHands(MaybeCard card) { return Is(card, CardKind::TradeHands); }
  static bool IsDiscardColor(MaybeCard card) { return Is(card, CardKind::DiscardColor); }

  /// A wild shares its colour with nothing.
  static bool SameColor(MaybeCard lhs, MaybeCard rhs) {
    return lhs && rhs && lhs->Color() && lhs->Color() == rhs->Color();
  }

  /// A card that stands for the colour in play; none when the family on the table lacks that colour.
  static MaybeCard GetColorCardToPlay() {
    return WithPlayingFamily([]<class F>(F) -> MaybeCard { return Card<F>::FirstOf(ColorInPlay()); });
  }
  /// A card that stands for the colour that was in play before the last change.
  static std::optional<VeltoMorvaCard> GetLastColorMorvaCardToPlay() {
    return VeltoMorvaCard::FirstOf(VeltoColorTypeManager::Instance().GetLastColorPlay());
  }

  /// Whether any card of a range has the colour of `cardColor`.
  template <class Cards>
  static bool ContainSameColor(const Cards& collection, MaybeCard cardColor) {
    return std::ranges::any_of(collection, [&](AnyCard card) { return SameColor(card, cardColor); });
  }

  // The decisions of the bot on turn (bots/bot_decisions.cpp).

  /// A card of the bot's hand that may be laid on the top card; none when the bot would rather draw, or has to.
  static MaybeCard GetCardToPlay(Seat playerPosition, AnyCard lastCardPlay);
  /// Names the colour in play, once the bot's wild has left its hand.
  static void SetColorTurnBot(Seat playerPosition);
  /// Whether the bot challenges the Morva drawing wild that was just laid.
  static bool GetChallenge();
};

}  // namespace tolvaret
