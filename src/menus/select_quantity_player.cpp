/*
 * Gives each table size its own button and passes the tapped number to EnterNewMatch, which leaves
 * the menu for the play scene.
 */
#include "menus/select_quantity_player.h"

#include <string>

#include "core/seat.h"
#include "core/sound_manager.h"
#include "menus/match_entry.h"

namespace tolvaret {
namespace {

constexpr int kFewestPlayers = 2;

}  // namespace

VeltoSelectQuantityPlayer::VeltoSelectQuantityPlayer(Node& node)
    : Popup(node, "players-popup", {.click = PopupManner::Click::OnClose}) {
  // The panel needs a button for each count, named from "players2" up to kSeatCount.
  for (int players = kFewestPlayers; players <= kSeatCount; ++players) {
    OnTap("players" + std::to_string(players), [this, players] { QuantityPlayer(players); });
  }
  CloseOnTap("close");
}

void VeltoSelectQuantityPlayer::QuantityPlayer(int quantity) {
  PlayClick();
  EnterNewMatch(quantity);
}

}  // namespace tolvaret
