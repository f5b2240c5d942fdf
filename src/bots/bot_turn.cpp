// The timeline of a bot's turn.
#include <algorithm>

#include "bots/bot_play_card.h"
#include "core/data_manager.h"
#include "match/dealcards.h"
#include "match/deck_manager.h"
#include "match/game_logic.h"
#include "match/game_play_manager.h"
#include "match/player_manager.h"

namespace tolvaret {
namespace {

constexpr double kPauseAfterDraw = 1;
constexpr double kPauseAfterMove = 0.8;
constexpr double kPauseForTrade = 1.1;

// Floats the number of cards that the bot is about to get, which the pile may cut short, and returns it.
int AnnounceDraw(Seat bot, int wanted) {
  const int count = std::min(wanted, DrawPile().GetCardInDeck());
  Match().EffectDrawCard(bot, count);
  return count;
}

}  // namespace

Routine VeltoBotPlayCard::PlayCardAI(Seat playerPosition, AnyCard lastCardPlay) {
  if (!Data().CheckActive(playerPosition)) co_return;

  MaybeCard CardBeat = VeltoGameLogic::GetCardToPlay(playerPosition, lastCardPlay);
  // A bot that was interrupted after its draw has had it.
  if (!CardBeat && VeltoRoundManager::GetTurnStage() != TurnStage::Drew) {
    VeltoRoundManager::SetTurnStage(TurnStage::Drew);
    _Gloat(playerPosition, lastCardPlay);
    _DrawForTurn(playerPosition);
    co_await Seconds(kPauseAfterDraw);
    CardBeat = VeltoGameLogic::GetCardToPlay(playerPosition, lastCardPlay);
  }
  if (CardBeat) {
    co_await _Play(playerPosition, *CardBeat);
  } else {
    _Pass(playerPosition);
  }

  co_await Seconds(kPauseAfterMove);
  Match().Start(Match().NextTurn());
}

void VeltoBotPlayCard::_DrawForTurn(Seat bot) {
  if (PlayingMode() == VeltoGameType::TUVESH) {
    Dealer().Start(Dealer().DrawCardToTuveshBot(bot));
    return;
  }
  int cards = 1;
  if (PlayingMode() == VeltoGameType::GORRIN) {
    cards = VeltoDealcards::RollGorrinPress();
    Dealer().PressGorrinLauncher();
  }
  for (int left = AnnounceDraw(bot, cards); left > 0; --left) Dealer().DrawCardAllPlayer(bot);
}

void VeltoBotPlayCard::_Pass(Seat bot) {
  ++StackCantPlay[bot];
  _CheckStackCantPlay(bot);
  Match().SetCardIsChange(false);
  Match().FinishMove();
}

Routine VeltoBotPlayCard::_Play(Seat bot, AnyCard card) {
  StackCantPlay[bot] = 0;
  _CheckShowIcon(bot, card);
  _RemarkOnShortHands(bot);
  // In the other modes the table still reacts to this bot's own bad run as the card lands.
  if (PlayingMode() == VeltoGameType::NORMAL) StackDraw[bot] = 0;

  _MoveToTable(bot, card);
  const bool trades = VeltoGameLogic::IsTradeHands(card);
  if (trades) Match().TradeHand(bot, Hands().GetSizeCardSmallest(bot));
  Match().FinishMove();
  if (trades) co_await Seconds(kPauseForTrade);
}

}  // namespace tolvaret
