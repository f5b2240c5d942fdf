/*
 * Builds a fixed two-line message for the popup, the first line ending in the money name that
 * GetNameMoney gives for the mode.
 */
#include "menus/alert_popup_in_play_tab.h"

#include "core/data_manager.h"

namespace tolvaret {
namespace {

constexpr const char* kLineOne = "You don't have enough ";
constexpr const char* kLineTwo = "You can play another mode";

}  // namespace

VeltoAlertPopupInPlayTab::VeltoAlertPopupInPlayTab(Node& node)
    : Popup(node, "alert-popup"), _AlertText(Panel()->Find("message")) {
  CloseOnTap("ok");
}

void VeltoAlertPopupInPlayTab::UpdateText(VeltoGameType mode) {
  _AlertText->text().Set(kLineOne + VeltoDataManager::GetNameMoney(mode) + "\n" + kLineTwo);
}

}  // namespace tolvaret
