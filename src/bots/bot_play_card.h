// Plays a bot's turn: chooses a card, or draws and chooses again, lays it or passes, and chatters about it.
#pragma once

#include "core/seat.h"
#include "engine/scene.h"
#include "match/any_card.h"

namespace tolvaret {

class VeltoBotPlayCard final : public Component {
 public:
  using Component::Component;

  /// The whole turn of the bot on turn. Whatever the pile holds, it ends in exactly one request for the advance.
  Routine PlayCardAI(Seat playerPosition, AnyCard lastCardPlay);
  /// The victim of a draw-colour wild lays the card just drawn if it has the colour in play. No advance follows.
  void PlayCardSameColor(Seat playerPosition, VeltoMorvaCard CardBeat);

  // How each seat has fared since it last played. They only feed the chatter, and are not saved.

  /// Penalty cards taken and turns skipped.
  PerSeat<int> StackDraw{};
  /// Turns that ended without a play.
  PerSeat<int> StackCantPlay{};

 private:
  // bot_turn.cpp
  static void _DrawForTurn(Seat bot);
  void _Pass(Seat bot);
  Routine _Play(Seat bot, AnyCard card);

  // bot_to_table.cpp
  void _MoveToTable(Seat bot, AnyCard card);
  static float _DefaultRotate(Seat bot);
  static float _GetVectorRotate(Seat bot);
  static void _Lay(Seat bot, AnyCard card);

  // bot_chatter.cpp
  static void _Gloat(Seat bot, AnyCard top);
  static void _CheckShowIcon(Seat bot, AnyCard card);
  static void _RemarkOnShortHands(Seat bot);
  void _CheckStackDraw() const;
  void _CheckStackCantPlay(Seat bot) const;
};

}  // namespace tolvaret
