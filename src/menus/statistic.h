// The human's wins, losses and matches of the last day, week and month.
#pragma once

#include "core/popup.h"

namespace tolvaret {

class VeltoStatistic final : public Popup {
 public:
  explicit VeltoStatistic(Node& node);

  /// Sums the records once: the menu is built anew after every match.
  void OnStart() override { _UpdateStatisticBoard(); }

 private:
  void _UpdateStatisticBoard();
};

}  // namespace tolvaret
