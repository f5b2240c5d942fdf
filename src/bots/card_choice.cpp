#include "bots/card_choice.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/color_type_manager.h"

namespace tolvaret {
namespace {

using enum CardKind;

constexpr int kEndgameHand = 4;        // with a hand below this at the table, wilds are not saved any longer
constexpr int kLargestAttackHand = 5;  // up to here the early wild is the harshest one held
constexpr int kLargestEarlyWildHand = 10;
constexpr float kEvenChance = 50;

template <CardKind... kKinds>
constexpr bool IsAnyOf(CardKind kind) {
  return ((kind == kKinds) || ...);
}

using KindTest = bool (*)(CardKind);

constexpr bool IsColoredKind(CardKind kind) { return !IsWildKind(kind); }

template <CardFamily F>
Collection<F> OfKind(const Collection<F>& cards, KindTest test) {
  return cards.Where([test](Card<F> card) { return test(card.Kind()); });
}

template <CardFamily F>
Collection<F> OfColor(const Collection<F>& cards, VeltoColorType color) {
  return cards.Where([color](Card<F> card) { return card.Color() == color; });
}

template <CardFamily F>
Collection<F> GetNumberCard(const Collection<F>& cards) {
  return OfKind(cards, IsAnyOf<Number>);
}

template <CardFamily F>
Collection<F> GetActionCard(const Collection<F>& cards) {
  return OfKind(cards, IsActionKind);
}

template <CardFamily F>
int CountSameColor(const Collection<F>& cards, Card<F> colored) {
  return OfColor(cards, colored.Color().value()).Size();
}

template <CardFamily F>
std::optional<Card<F>> First(const Collection<F>& cards, KindTest test) {
  const Collection<F> matching = OfKind(cards, test);
  if (matching.Empty()) return std::nullopt;
  return *matching.begin();
}

// The first among equals.
template <CardFamily F>
std::optional<Card<F>> MostPoints(const Collection<F>& cards) {
  std::optional<Card<F>> best;
  for (const Card<F> card : cards) {
    if (!best || Catalogue<F>::GetPoint(card) > Catalogue<F>::GetPoint(*best)) best = card;
  }
  return best;
}

template <CardFamily F>
std::optional<Card<F>> GetBestNumber(const Collection<F>& cards) {
  return MostPoints(GetNumberCard(cards));
}

template <CardFamily F>
std::optional<Card<F>> GetOneActionCard(const Collection<F>& cards) {
  return First(cards, [](CardKind kind) { return IsActionKind(kind) && kind != TradeHands; });
}

// The action cards that compete by estimate, in the order in which they get their chance.
struct Priority {
  KindTest isKind;
  float (VeltoEstimate::*estimate)() const;
};
constexpr std::array<Priority, 4> kPriorities{{
    {IsAnyOf<Reverse>, &VeltoEstimate::EstimateReverse},
    {IsAnyOf<DrawOne, DrawTwo, DrawFive, Hit2>, &VeltoEstimate::EstimateDrawTwo},
    {IsAnyOf<Skip, SkipEveryone>, &VeltoEstimate::EstimateSkip},
    {IsAnyOf<Flip>, &VeltoEstimate::EstimateFlip},
}};

// The rows of kPriorities that the cards hold.
template <CardFamily F>
std::vector<Priority> PrioritiesHeld(const Collection<F>& cards) {
  std::vector<Priority> held;
  for (const Priority& priority : kPriorities) {
    if (First(cards, priority.isKind)) held.push_back(priority);
  }
  if constexpr (TwoSidedFamily<F>) {
    const bool flip = First(cards, IsAnyOf<Flip>).has_value();
    // Without a flip, a skip does not compete with both a reverse and a draw card.
    if (held.size() == 3 && !flip) held.pop_back();
    // Against a flip alone, a skip looks at the whole table instead of the next seat.
    if (held.size() == 2 && flip && held.front().isKind(Skip)) {
      held.front().estimate = &VeltoEstimate::EstimateSkipEveryOne;
    }
  }
  return held;
}

}  // namespace

template <CardFamily F>
Collection<F> CardChoice<F>::GetListCard() const {
  if (IsWildKind(_table.top.Kind()) && _table.CardIsChange) return _OfColorInPlay(_table.hand);

  const Logic<F>& logic = Logic<F>::Instance();
  const Cards sameColor = logic.GetSameColorWith(_table.top, _table.hand).value();
  const Cards sameSign = logic.GetSameSignWith(_table.top, _table.hand).value();
  return Cards(sameColor.Mask() | sameSign.Mask());
}

template <CardFamily F>
auto CardChoice<F>::GetCardToPlay(const Cards& playable) const -> Pick {
  // As a last card it would hand the win to the other seat.
  if (_table.sizes.own == 1 && First(playable, IsAnyOf<TradeHands>)) return std::nullopt;
  return IsWildKind(_table.top.Kind()) ? _AnswerWild(playable) : _AnswerColored(playable);
}

template <CardFamily F>
auto CardChoice<F>::_AnswerWild(const Cards& playable) const -> Pick {
  if (OfColor(playable, _table.color).Empty()) return GetWildOnly(playable, _estimate.EstimateWild());
  return _NumberOrAction(_OfColorInPlay(playable));
}

template <CardFamily F>
auto CardChoice<F>::_AnswerColored(const Cards& playable) const -> Pick {
  const bool followsColor = CountSameColor(playable, _table.top) > 0;
  if (First(playable, IsWildKind)) {
    if (!followsColor) return GetWildOnly(playable, _estimate.EstimateWild());
    if (_table.sizes.least < kEndgameHand) return _SpendWildEarly(playable);
  }

  const Pick richest = GetBestCardColor(playable);
  if (richest && (!followsColor || !First(playable, IsActionKind))) return richest;
  return _NumberOrAction(playable);
}

template <CardFamily F>
auto CardChoice<F>::_SpendWildEarly(const Cards& playable) const -> Pick {
  if (_table.sizes.own <= kLargestAttackHand) return GetWildOnly(playable, 0);
  if (_table.sizes.own > kLargestEarlyWildHand) return _NumberOrAction(playable);
  return GetWildOnly(playable, static_cast<float>(100 - 10 * _dice.Int(1, 3)));
}

template <CardFamily F>
auto CardChoice<F>::_NumberOrAction(const Cards& cards) const -> Pick {
  const Pick number = GetBestNumber(cards);
  if (!number) return GetBestAction(cards);

  const Cards actions = GetActionCard(cards);
  if (actions.Empty()) return number;
  return _dice.Percent() <= _estimate.EstimateAction() ? GetBestAction(actions) : number;
}

// From the mildest wild up, each is taken on a roll below the estimate; the harshest is what remains.
template <CardFamily F>
auto CardChoice<F>::GetWildOnly(const Cards& cards, float estimate) const -> Pick {
  // Every deck lists its wilds in that order, with the copies of a kind side by side.
  Pick chosen;
  for (const Card<F> wild : OfKind(cards, IsWildKind)) {
    if (chosen && chosen->Kind() != wild.Kind() && _dice.Percent() < estimate) break;
    chosen = wild;
  }
  return chosen;
}

// The dearest card of the colour that is worth most. Only a bot that can follow the top card's sign thinks of it.
template <CardFamily F>
auto CardChoice<F>::GetBestCardColor(const Cards& cards) const -> Pick {
  if (!First(Logic<F>::Instance().GetSameSignWith(_table.top, cards).value(), IsColoredKind)) return std::nullopt;

  Cards richest;
  for (int color = 0; color < kColorCount; ++color) {
    const Cards suit = OfColor(cards, static_cast<VeltoColorType>(color));
    if (Catalogue<F>::GetPoint(suit) > Catalogue<F>::GetPoint(richest)) richest = suit;
  }
  return MostPoints(richest);
}

template <CardFamily F>
auto CardChoice<F>::GetBestAction(const Cards& cards) const -> Pick {
  const Pick shedding = _DiscardOrTrade(cards);
  return shedding ? shedding : _ByPriority(cards);
}

// The cards that rid the bot of many cards at once, which only Gorrin and Tuvesh have.
template <CardFamily F>
auto CardChoice<F>::_DiscardOrTrade(const Cards& cards) const -> Pick {
  const Pick discard = First(cards, IsAnyOf<DiscardAll, DiscardColor>);
  const Pick trade = First(cards, IsAnyOf<TradeHands>);
  if (!trade) return discard;

  const int least = _table.sizes.least;
  if (discard) {
    const int kept = cards.Size() - 1 - CountSameColor(cards, *discard);
    if (kept < least) return discard;
    if (kept == least) return _dice.Percent() < kEvenChance ? trade : discard;
  }
  return least < _table.sizes.own ? trade : std::nullopt;
}

// Each kind held is laid on a roll within its estimate; the last is what remains.
template <CardFamily F>
auto CardChoice<F>::_ByPriority(const Cards& cards) const -> Pick {
  const std::vector<Priority> held = PrioritiesHeld(cards);
  if (held.size() < 2) return GetOneActionCard(cards);

  const auto winner = std::find_if(held.begin(), held.end() - 1, [this](const Priority& priority) {
    const float estimate = (_estimate.*priority.estimate)();
    return _dice.Percent() <= estimate;
  });
  return First(cards, winner->isKind);
}

// With the wilds that go with that colour.
template <CardFamily F>
Collection<F> CardChoice<F>::_OfColorInPlay(const Cards& cards) const {
  const Pick sample = Card<F>::FirstOf(_table.color);
  return sample ? Logic<F>::Instance().GetSameColorWith(*sample, cards).value() : Cards();
}

template class CardChoice<Classic>;
template class CardChoice<Morva>;
template class CardChoice<Gorrin>;
template class CardChoice<Tuvesh>;

}  // namespace tolvaret
