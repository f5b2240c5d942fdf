// The points of the hands: what a loser pays, and what decides the places when no hand is empty.
#pragma once

#include "core/seat.h"
#include "match/any_card.h"

namespace tolvaret {

class VeltoScore {
 public:
  /// What a seat away from the table counts in GetPointTop.
  static constexpr int kAwayPoints = 9999;

  /// 0 for a seat away from the table.
  static int GetPoint(Seat playerPosition);
  /// The smallest hand value of the six seats for place 1, the next for place 2, and so on.
  static int GetPointTop(int place);
  /// The colour whose cards are worth most; the earlier among equals, and the first of the side in play for none.
  static VeltoColorType GetPointCardColorHighest(const CardList& cards);
};

}  // namespace tolvaret
