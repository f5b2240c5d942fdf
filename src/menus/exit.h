// Asks before the game quits. The back key opens it, and never closes it.
#pragma once

#include "core/popup.h"

namespace tolvaret {

class VeltoExit final : public Popup {
 public:
  explicit VeltoExit(Node& node);

  void ExitClick();
};

}  // namespace tolvaret
