#include "menus/statistic.h"

#include <string>

#include "core/data_manager.h"

namespace tolvaret {
namespace {

constexpr std::int64_t kDay = 86'400 * Clock::kTicksPerSecond;

/// A column of the board, and how far back it looks.
struct Window {
  std::string_view column;
  std::int64_t ticks;
};
constexpr Window kWindows[]{{"day", kDay}, {"week", 7 * kDay}, {"month", 30 * kDay}};

/// The list is newest first, so the first record that is too old ends the sum.
Statistic SumSince(const ListStatistic& list, std::int64_t earliest) {
  Statistic sum;
  for (const Statistic& match : list.Statistics) {
    if (match.TicksTime < earliest) break;
    sum += match;
  }
  return sum;
}

void ShowSum(const Node& column, const Statistic& sum) {
  const int matches = sum.Win + sum.Lose;
  column.Find("matches")->text().Set(std::to_string(matches));
  column.Find("wins/count")->text().Set(std::to_string(sum.Win));
  column.Find("losses/count")->text().Set(std::to_string(sum.Lose));

  const NodeRef bar = column.Find("bar");
  bar->SetActive(matches > 0);
  if (matches > 0) bar->Find("won")->image().SetFillAmount(static_cast<float>(sum.Win) / static_cast<float>(matches));
}

}  // namespace

VeltoStatistic::VeltoStatistic(Node& node) : Popup(node, "statistics-popup") { CloseOnTap("close"); }

void VeltoStatistic::_UpdateStatisticBoard() {
  const ListStatistic list = Data().GetStatistic();
  const std::int64_t now = Engine::Instance().device().clock.LocalTicks();
  for (const Window& window : kWindows) ShowSum(*Panel()->Find(window.column), SumSince(list, now - window.ticks));
}

}  // namespace tolvaret
