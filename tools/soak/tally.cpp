/*
 * Counts settled matches by mode and number of players, adds up tallies and prints them as a table
 * with totals below. CountMatch reads the mode and the seats from the game's data, so it must be
 * called while the settled match is still there; the rest needs no game.
 */
#include "soak/tally.h"

#include <algorithm>
#include <iomanip>
#include <numeric>
#include <ostream>

#include "core/data_manager.h"

namespace tolvaret::soak {
namespace {

// The rows also have places for 0 and 1 players. They are not printed, but Matches() would include
// them.
constexpr int kFewestPlayers = 2;
constexpr int kColumn = 8;

}  // namespace

void Tally::CountMatch() {
  // The number of active seats is itself the index: three players count in place 3, which is why a
  // row has kSeatCount + 1 places.
  ++matches[PlayingMode()][std::ranges::count_if(kSeats, [](Seat seat) { return Data().CheckActive(seat); })];
  if (Data().GetAlertInGame()) ++alerted;
}

std::int64_t Tally::Matches() const {
  std::int64_t sum = 0;
  // The sum so far is the starting value, and its type makes accumulate add in 64 bits.
  for (const auto& row : matches) sum = std::accumulate(row.begin(), row.end(), sum);
  return sum;
}

Tally& Tally::operator+=(const Tally& other) {
  for (const VeltoGameType mode : kModes) {
    std::ranges::transform(matches[mode], other.matches[mode], matches[mode].begin(), std::plus());
  }
  // A new counter must be listed here too, or what the child processes count in it never reaches
  // the total.
  for (const auto count : {&Tally::alerted, &Tally::frames, &Tally::plays, &Tally::resumes, &Tally::kills,
                           &Tally::leaves, &Tally::gestures}) {
    this->*count += other.*count;
  }
  return *this;
}

std::ostream& operator<<(std::ostream& out, const Tally& tally) {
  out << std::setw(kColumn) << "players";
  for (int players = kFewestPlayers; players <= kSeatCount; ++players) out << std::setw(kColumn) << players;
  for (const VeltoGameType mode : kModes) {
    out << '\n' << std::setw(kColumn) << kModeNames[mode];
    for (int players = kFewestPlayers; players <= kSeatCount; ++players) {
      out << std::setw(kColumn) << tally.matches[mode][players];
    }
  }
  return out << '\n'
             << tally.Matches() << " matches (" << tally.alerted << " with the alert on), " << tally.plays << " plays, "
             << tally.frames << " frames\n"
             << tally.kills << " kills, " << tally.leaves << " leaves, " << tally.resumes << " resumes, "
             << tally.gestures << " random gestures\n";
}

}  // namespace tolvaret::soak
