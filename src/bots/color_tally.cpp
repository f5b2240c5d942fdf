#include "bots/color_tally.h"

#include <algorithm>
#include <array>

namespace tolvaret {
namespace {

using enum VeltoColorType;

// The earlier colour wins a tie. Unlike in the enum, blue comes before yellow.
constexpr std::array kScanOrder{RED, BLUE, YELLOW, GREEN, PINK, TEAL, ORANGE, PURPLE};

VeltoColorType Largest(const PerColor<int>& values, VeltoColorType fallback) {
  const VeltoColorType best = std::ranges::max(kScanOrder, {}, [&](VeltoColorType color) { return values[color]; });
  return values[best] > 0 ? best : fallback;
}

}  // namespace

VeltoColorType ColorTally::LeadColor(VeltoColorType fallback) const {
  const VeltoColorType byCount = Largest(_dictColorPlayer, fallback);
  const VeltoColorType byPoints = Largest(_dictColorPoint, fallback);
  return _dictColorPlayer[byPoints] < _dictColorPlayer[byCount] - 1 ? byCount : byPoints;
}

}  // namespace tolvaret
