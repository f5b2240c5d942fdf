// The order in which the human's hand is shown.
#pragma once

#include "match/any_card.h"

namespace tolvaret {

class VeltoSortCard {
 public:
  /// Colour by colour in the order of the family's deck, then the wilds; by index within each.
  static CardList SortColor(CardList cards);
};

}  // namespace tolvaret
