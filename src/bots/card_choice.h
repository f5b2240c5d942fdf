// Which card a bot lays: one decision tree for the four families. It sees nothing but a TableView and its dice.
//
// The bots are meant to be beatable, and some of their blind spots are part of that: they spend a wild early at a table
// with an empty seat, hardly ever find a use for a dark wild, and may draw rather than give a good hand away.
#pragma once

#include <optional>

#include "bots/dice.h"
#include "bots/estimate.h"
#include "cards/cards.h"

namespace tolvaret {

template <CardFamily F>
struct TableView {
  Collection<F> hand;
  Card<F> top;
  VeltoColorType color;  // in play; it only matters under a wild
  bool CardIsChange;     // nobody has passed on the top card or paid its penalty yet
  HandSizes sizes;
};

template <CardFamily F>
class CardChoice {
 public:
  using Cards = Collection<F>;
  /// None means that the bot draws.
  using Pick = std::optional<Card<F>>;

  CardChoice(const TableView<F>& table, Dice& dice) : _table(table), _dice(dice), _estimate(table.sizes, dice) {}

  /// The cards of the hand that match the top card. Under a wild that is no longer pending this takes in the other
  /// colours too, which GetCardToPlay never picks.
  Cards GetListCard() const;
  /// Chooses among the cards of GetListCard, or among those of them that the assist has left.
  Pick GetCardToPlay(const Cards& playable) const;

 private:
  Pick _AnswerWild(const Cards& playable) const;
  Pick _AnswerColored(const Cards& playable) const;
  Pick _SpendWildEarly(const Cards& playable) const;
  Pick _NumberOrAction(const Cards& cards) const;

  Pick GetWildOnly(const Cards& cards, float estimate) const;
  Pick GetBestCardColor(const Cards& cards) const;
  Pick GetBestAction(const Cards& cards) const;
  Pick _DiscardOrTrade(const Cards& cards) const;
  Pick _ByPriority(const Cards& cards) const;

  Cards _OfColorInPlay(const Cards& cards) const;

  TableView<F> _table;
  Dice& _dice;
  VeltoEstimate _estimate;
};

}  // namespace tolvaret
