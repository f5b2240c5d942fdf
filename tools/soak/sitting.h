// One player's life with the game: from an empty data folder through a number of matches of any mode and size, with
// whatever disturbances were asked for. Everything follows from the seed.
#pragma once

#include <cstdint>
#include <filesystem>

#include "soak/tally.h"

namespace tolvaret::soak {

struct SittingPlan {
  std::uint64_t seed = 0;
  int matches = 0;
  bool kills = false;   // at random frames the game is killed or the table left
  bool damage = false;  // with each kill, some stored values are damaged
  bool monkey = false;  // at random frames the monkey takes over
};

/// Throws at the first fault.
void RunSitting(const SittingPlan& plan, const std::filesystem::path& folder, Tally& tally);

}  // namespace tolvaret::soak
