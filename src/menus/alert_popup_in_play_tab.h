// Says that the balance is too small for a mode. All modes share one wallet, so the menu has no occasion to open it.
#pragma once

#include "core/game_type.h"
#include "core/popup.h"

namespace tolvaret {

class VeltoAlertPopupInPlayTab final : public Popup {
 public:
  explicit VeltoAlertPopupInPlayTab(Node& node);

  void UpdateText(VeltoGameType mode);

 private:
  NodeRef _AlertText;
};

}  // namespace tolvaret
