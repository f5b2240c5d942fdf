/*
 * Shows a message together with one of two pictures, chosen by the outcome.
 */
#include "core/prize_popup.h"

#include <string>

namespace tolvaret {

// The base is built first, so Panel() is ready when the members look inside it.
PrizePopup::PrizePopup(Node& node, std::string_view panel, PopupManner manner)
    : Popup(node, panel, manner),
      _message(Panel()->Find("message")),
      _prize(Panel()->Find("prize")),
      _noPrize(Panel()->Find("no-prize")) {
  CloseOnTap("ok");
}

void PrizePopup::Say(std::string_view message, bool rewarded) {
  _message->text().Set(std::string(message));
  _prize->SetActive(rewarded);
  _noPrize->SetActive(!rewarded);
}

}  // namespace tolvaret
