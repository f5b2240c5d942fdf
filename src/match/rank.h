// The places at the end of a match: first the seat that emptied its hand, then by rising hand points, the earlier seat
// winning a tie.
#pragma once

#include "core/seat.h"

namespace tolvaret {

class VeltoRank {
 public:
  /// The seat in a place, counted from 1, which is marked as ranked. Ask for the places in order, once each.
  static Seat GetRankTop(int place);
};

}  // namespace tolvaret
