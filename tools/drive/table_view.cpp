/*
 * Reads the match on the table from its managers into a plain value that can be kept and compared.
 * The top card is read first, because it settles which side the drawn cards are shown on.
 */
#include "drive/table_view.h"

#include <stdexcept>

#include "match/dealcards.h"
#include "match/deck_manager.h"
#include "match/game_play_manager.h"
#include "match/player_manager.h"
#include "match/table_side.h"

namespace tolvaret::drive {

TableView ViewTable() {
  if (!Engine::Instance().Scene()->TryGet<VeltoGamePlayManager>()) throw std::runtime_error("no match is on the table");

  TableView table;
  table.mode = PlayingMode();
  if (const MaybeCard top = Match().LastCardPlay()) {
    table.top = top->Index();
    // The stored side goes back to light with the result, while the cards stay as they lie.
    if (table.mode == VeltoGameType::MORVA) table.side = top->As<Morva>().SideIndex();
  }
  table.turn = VeltoRoundManager::GetPlayerTurn();
  table.direction = VeltoRoundManager::GetTurnRound();
  table.color = ColorInPlay();
  for (const Seat seat : kSeats) table.hands[seat] = IndicesOf(Hands().GetListCardUser(seat));
  for (const auto& placed : Dealer().LauncherCards()) table.launcher.push_back(placed.card.Index());
  for (const int index : DrawPile().GetCardWithDrawn()) {
    // The pile gives plain indices, so each is turned to the side found above. Without a top card
    // that is the light side.
    table.drawn.push_back(AnyCard(table.mode, index).OnSide(table.side).Index());
  }
  table.pileLeft = DrawPile().GetCardInDeck();
  table.humanMayPlay = Match().PlayerCanPlayCard();
  table.over = Match().Phase() == TurnPhase::Over;
  return table;
}

}  // namespace tolvaret::drive
