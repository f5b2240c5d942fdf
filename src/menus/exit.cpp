/*
 * Quits the game on yes, after the click sound, and closes the popup on no.
 */
#include "menus/exit.h"

#include "core/sound_manager.h"

namespace tolvaret {

VeltoExit::VeltoExit(Node& node)
    : Popup(node, "quit-popup", {.click = PopupManner::Click::OnClose, .setsHavePopupOpen = false}) {
  OnTap("yes", [this] { ExitClick(); });
  CloseOnTap("no");
}

void VeltoExit::ExitClick() {
  PlayClick();
  Engine::Instance().Quit();
}

}  // namespace tolvaret
