// The base of the popups that tell whether something paid off: a message, a picture for either outcome and an OK
// button.
#pragma once

#include <string_view>

#include "core/popup.h"

namespace tolvaret {

class PrizePopup : public Popup {
 protected:
  /// The panel holds the nodes "message", "prize", "no-prize" and "ok".
  PrizePopup(Node& node, std::string_view panel, PopupManner manner = {});

  void Say(std::string_view message, bool rewarded);

 private:
  NodeRef _message, _prize, _noPrize;
};

}  // namespace tolvaret
