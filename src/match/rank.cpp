/*
 * Finds the seat for a place by matching hand points, and marks it so that the next question
 * passes over it.
 */
#include "match/rank.h"

#include <algorithm>

#include "core/data_manager.h"
#include "match/player_manager.h"
#include "match/score.h"

namespace tolvaret {

Seat VeltoRank::GetRankTop(int place) {
  VeltoPlayerManager& hands = Hands();
  const auto firstUnranked = [&](auto qualifies) {
    return std::ranges::find_if(
        kSeats, [&](Seat seat) { return Data().CheckActive(seat) && !hands.GetRanked(seat) && qualifies(seat); });
  };

  // An empty hand beats one that holds only cards worth nothing.
  const Seat* found = firstUnranked([&](Seat seat) { return place == 1 && hands.GetSizeCard(seat) == 0; });
  if (found == kSeats.end()) {
    // With hands worth 5, 5 and 12, places 1 and 2 both look for 5; the mark left by the first
    // sends the second to the other seat.
    const int points = VeltoScore::GetPointTop(place);
    found = firstUnranked([points](Seat seat) { return VeltoScore::GetPoint(seat) == points; });
  }
  if (found == kSeats.end()) return Player;
  hands.SetRanked(*found, true);
  return *found;
}

}  // namespace tolvaret
