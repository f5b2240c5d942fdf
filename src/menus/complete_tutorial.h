// Tells how the tutorial ended, on the first return to the menu.
#pragma once

#include "core/popup.h"

namespace tolvaret {

class VeltoCompleteTutorial final : public Popup {
 public:
  explicit VeltoCompleteTutorial(Node& node);

  void CompleteTutorial(bool completed);

 private:
  NodeRef _TutorialText, _prize, _noPrize;
};

}  // namespace tolvaret
