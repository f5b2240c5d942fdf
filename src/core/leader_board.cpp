/*
 * Links the sign-in popup to the game service: a failed sign-in shows it, and its "again" button
 * starts another attempt.
 */
#include "core/leader_board.h"

#include "core/game_service.h"
#include "core/sound_manager.h"

namespace tolvaret {

VeltoLeaderBoard::VeltoLeaderBoard(Node& node) : Popup(node, "sign-in-popup", {.click = PopupManner::Click::OnClose}) {
  OnTap("again", [this] { TryAgain(); });
  CloseOnTap("close");
}

void VeltoLeaderBoard::OpenLeaderboard() {
  // The answer may come after the menu has gone.
  VeltoGameService::Instance().OpenLeaderboard([popup = Handle<VeltoLeaderBoard>(*this)] {
    if (popup) popup->Show(true);
  });
}

void VeltoLeaderBoard::TryAgain() {
  PlayClick();
  // Closes before the new attempt, whose failure opens the popup again.
  Show(false);
  OpenLeaderboard();
}

}  // namespace tolvaret
