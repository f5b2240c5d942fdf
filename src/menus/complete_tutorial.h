// Tells how the tutorial ended, on the first return to the menu.
#pragma once

#include "core/prize_popup.h"

namespace tolvaret {

class VeltoCompleteTutorial final : public PrizePopup {
 public:
  explicit VeltoCompleteTutorial(Node& node);

  void CompleteTutorial(bool completed);
};

}  // namespace tolvaret
