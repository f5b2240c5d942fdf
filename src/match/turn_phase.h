// Where the match stands. Every input is valid in certain phases only, and the turn advances only out of Moved, so a
// turn ends in exactly one advance however the player taps.
//
//   Dealing > Advancing > BotTurn ------------------------------------------------> Moved > Advancing ... > Over
//                 |     > HumanTurn [> ChoosingSlot] [> HumanDrawing > HumanDrew]
//            (Challenge)            [> ChoosingColor or ChoosingPartner] ---------> Moved
#pragma once

namespace tolvaret {

enum class TurnPhase {
  Dealing,          // also while a saved match is rebuilt
  Advancing,        // the turn moves on, the top card has its effect, the next seat is lit
  Challenge,        // the advance waits for the human's answer to a Morva drawing wild
  BotTurn,          // until the bot has played or passed
  HumanTurn,        // the human may play or draw
  ChoosingSlot,     // the human picks a slot of the Tuvesh launcher
  HumanDrawing,     // a launcher is at work on the human's own draw
  HumanDrew,        // the human may play or pass
  ChoosingColor,    // after the human's wild
  ChoosingPartner,  // after the human's trade-hands card
  Moved,            // the turn is done and its advance is on the way
  Over,
};

}  // namespace tolvaret
