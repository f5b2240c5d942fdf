/*
 * Fetches the matches of the last 30 days once, adds them up over three windows that end now, and
 * writes each sum into its column. The windows overlap: a match of three days ago counts for the
 * week and the month, but not for the day.
 */
#include "menus/statistic.h"

#include <string>

#include "core/data_manager.h"

namespace tolvaret {
namespace {

constexpr std::int64_t kDay = 86'400 * Clock::kTicksPerSecond;
constexpr std::int64_t kMonth = 30 * kDay;

/// The list is newest first, so the first record that is too old ends the sum.
Statistic SumOfLast(const ListStatistic& list, std::int64_t ticks) {
  const std::int64_t earliest = Engine::Instance().device().clock.LocalTicks() - ticks;
  Statistic sum;
  for (const Statistic& match : list.Statistics) {
    // A match exactly at the limit still counts.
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
  // No matches would mean 0 / 0, so the bar is hidden instead. The casts keep the fraction: 3 wins
  // of 4 fill 0.75, where integers would give 0.
  if (matches > 0) bar->Find("won")->image().SetFillAmount(static_cast<float>(sum.Win) / static_cast<float>(matches));
}

}  // namespace

VeltoStatistic::VeltoStatistic(Node& node) : Popup(node, "statistics-popup") { CloseOnTap("close"); }

void VeltoStatistic::_UpdateStatisticBoard() {
  const ListStatistic list = Data().GetRecentStatistic(Engine::Instance().device().clock.LocalTicks() - kMonth);
  ShowSum(*Panel()->Find("day"), _GetDataDay(list));
  ShowSum(*Panel()->Find("week"), _GetDataWeek(list));
  ShowSum(*Panel()->Find("month"), _GetDataMonth(list));
}

Statistic VeltoStatistic::_GetDataDay(const ListStatistic& list) { return SumOfLast(list, kDay); }
Statistic VeltoStatistic::_GetDataWeek(const ListStatistic& list) { return SumOfLast(list, 7 * kDay); }
Statistic VeltoStatistic::_GetDataMonth(const ListStatistic& list) { return SumOfLast(list, kMonth); }

}  // namespace tolvaret
