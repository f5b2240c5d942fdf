// What a soak has been through. Plain numbers, so that it can be handed from one process to another.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>

#include "core/game_type.h"
#include "core/seat.h"

namespace tolvaret::soak {

struct Tally {
  PerMode<std::array<std::int64_t, kSeatCount + 1>> matches{};  // settled, by the number of players
  std::int64_t alerted = 0;                                     // of these, with the one-card alert on
  std::int64_t frames = 0, plays = 0, resumes = 0;
  std::int64_t kills = 0, leaves = 0, gestures = 0;

  /// Counts the match on the table.
  void CountMatch();
  std::int64_t Matches() const;
  Tally& operator+=(const Tally& other);
};

std::ostream& operator<<(std::ostream& out, const Tally& tally);

}  // namespace tolvaret::soak
