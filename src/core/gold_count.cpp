/*
 * Animates a balance text in random steps, then shows the stored balance, which covers whatever
 * the steps left over.
 */
#include "core/gold_count.h"

#include <algorithm>
#include <limits>

#include "core/data_manager.h"
#include "core/gold_format.h"
#include "engine/scene.h"

namespace tolvaret {
namespace {

constexpr double kStepSeconds = 0.01;

}  // namespace

Routine CountGoldUp(NodeRef text, std::uint64_t oldGold, std::uint64_t goldIncrease, CountSteps steps) {
  // Capped because the steps are drawn as ints. Neither step count may be zero, as both are
  // divisors.
  const int increase = static_cast<int>(std::min<std::uint64_t>(goldIncrease, std::numeric_limits<int>::max()));
  const int smallestStep = increase / steps.most;
  const int largestStep = increase / steps.fewest;

  // An increase of 1000 with 10 to 20 steps moves by 50 to 100 each time.
  for (int left = increase; largestStep > 0;) {
    const int step = Rng().Int(smallestStep, largestStep);
    if (step > left) break;
    left -= step;
    text->text().Set(VeltoGoldFormat::MoneyFormat(oldGold + static_cast<std::uint64_t>(increase - left)));
    co_await Seconds(kStepSeconds);
    if (left < step) break;
  }
  text->text().Set(VeltoGoldFormat::MoneyFormat(Data().GetGoldUser(Player)));
}

}  // namespace tolvaret
