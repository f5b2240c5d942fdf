/*
 * Adds up card points by hand and by colour, and sorts the hand sums to answer for a place.
 */
#include "match/score.h"

#include <algorithm>

#include "core/color_type_manager.h"
#include "core/data_manager.h"
#include "match/player_manager.h"
#include "match/table_side.h"

namespace tolvaret {

int VeltoScore::GetPoint(Seat playerPosition) {
  int points = 0;
  for (const AnyCard card : Hands().GetListCardUser(playerPosition)) points += card.Points();
  return points;
}

int VeltoScore::GetPointTop(int place) {
  PerSeat<int> points{};
  // Away seats sort to the end: hands of 12 and 3 with four seats away give 3, 12, 9999 and so on,
  // so place 2 is 12. A place outside 1 to 6 makes at() throw.
  for (const Seat seat : kSeats) points[seat] = Data().CheckActive(seat) ? GetPoint(seat) : kAwayPoints;
  std::ranges::sort(points);
  return points.at(place - 1);
}

VeltoColorType VeltoScore::GetPointCardColorHighest(const CardList& cards) {
  PerColor<int> sums{};
  for (const AnyCard card : cards) {
    // Cards without a colour add nothing, so a hand of them alone takes the fallback below.
    if (const auto color = card.Color()) sums[*color] += card.Points();
  }
  const auto best = std::ranges::max_element(sums);
  return *best > 0 ? static_cast<VeltoColorType>(best - sums.begin()) : OnSideInPlay(VeltoColorType::RED);
}

}  // namespace tolvaret
