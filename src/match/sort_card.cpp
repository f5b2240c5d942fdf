#include "match/sort_card.h"

#include <algorithm>
#include <utility>

namespace tolvaret {
namespace {

/// The place of the card's colour among its family's; the wilds come after them all. Indices alone would not do:
/// Gorrin numbers its discard-all and trade-hands cards after all the colours.
int DisplayGroup(AnyCard card) {
  return card.Visit([]<class F>(Card<F> typed) {
    const auto suit =
        std::ranges::find_if(F::kSuits, [typed](const auto& each) { return each.color == typed.Color(); });
    return static_cast<int>(suit - F::kSuits.begin());
  });
}

}  // namespace

CardList VeltoSortCard::SortColor(CardList cards) {
  std::ranges::sort(cards, {}, [](AnyCard card) { return std::pair(DisplayGroup(card), card.Index()); });
  return cards;
}

}  // namespace tolvaret
