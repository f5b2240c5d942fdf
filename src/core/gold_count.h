// Counts a text up to the human's balance when gold has arrived.
#pragma once

#include <cstdint>

#include "engine/routine.h"

namespace tolvaret {

/// About how many steps a count takes.
struct CountSteps {
  int fewest, most;
};

/// Goes from `oldGold` in random steps, a hundred a second, and ends on the stored balance, which must hold the
/// increase already. An increase too small to be cut into steps shows at once.
Routine CountGoldUp(NodeRef text, std::uint64_t oldGold, std::uint64_t goldIncrease, CountSteps steps);

}  // namespace tolvaret
