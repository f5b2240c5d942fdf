// Asks how many players sit at the table, and starts a new match with them.
#pragma once

#include "core/popup.h"

namespace tolvaret {

class VeltoSelectQuantityPlayer final : public Popup {
 public:
  explicit VeltoSelectQuantityPlayer(Node& node);

  void QuantityPlayer(int quantity);
};

}  // namespace tolvaret
