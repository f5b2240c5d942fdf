// Kills one match in every state that a kill can leave it in. The match is played once, and the store copied after each
// frame that changed it; then the game is started on each copy, and must resume the match and see it to its end.
#pragma once

#include <cstdint>
#include <filesystem>

#include "core/game_type.h"
#include "soak/tally.h"

namespace tolvaret::soak {

struct SweepPlan {
  std::uint64_t seed = 0;
  VeltoGameType mode{};
  int players = 0;
  int stride = 1;  // above 1, only every so many writes are tried
};

/// Throws at the first fault.
void RunWriteSweep(const SweepPlan& plan, const std::filesystem::path& folder, Tally& tally);

}  // namespace tolvaret::soak
