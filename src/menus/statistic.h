// The human's wins, losses and matches of the last day, week and month.
#pragma once

#include "core/popup.h"
#include "core/records.h"

namespace tolvaret {

class VeltoStatistic final : public Popup {
 public:
  explicit VeltoStatistic(Node& node);

  /// Sums the records once: the menu is built anew after every match.
  void OnStart() override { _UpdateStatisticBoard(); }

 private:
  void _UpdateStatisticBoard();
  static Statistic _GetDataDay(const ListStatistic& list);
  static Statistic _GetDataWeek(const ListStatistic& list);
  static Statistic _GetDataMonth(const ListStatistic& list);
};

}  // namespace tolvaret
