// Rebuilds a saved match and takes it up where it stood.
#include "core/data_manager.h"
#include "match/dealcards.h"
#include "match/deck_manager.h"
#include "match/game_logic.h"
#include "match/game_play_manager.h"
#include "match/player_manager.h"
#include "match/table_side.h"

namespace tolvaret {
namespace {

constexpr double kPauseBeforeResuming = 1;
constexpr double kResumedBotDelay = 1.8;

}  // namespace

Routine VeltoGamePlayManager::_ApplyGameSave() {
  _lockImage->SetActive(false);
  DrawPile().RestoreDeck();
  Dealer().InitCardInTuveshLauncher();
  Dealer().InitLastCardPlay();
  const auto topColor = LastCardPlay()->Color();
  if (topColor && topColor != ColorInPlay()) VeltoRoundManager::SetColorPlay(*topColor);
  _CardIsChange = Data().GetCardIsChange();
  for (const Seat seat : kSeats) Hands().UpdateCardSaved(seat);
  Hands().SortCard();
  InitCardObject(Find("pile")->WorldPosition());
  co_await NextFrame();

  ChangeCircleColor();
  _ChangeCircleWay(VeltoRoundManager::GetTurnRound());
  _UpdateBotCardCounts();
  WaiveCall();
  for (const Seat seat : kSeats) CheckShowAlertVelto(seat);
  co_await Seconds(kPauseBeforeResuming);

  co_await CheckToTurn();
  WaiveCall();
}

/// Carries out, once, whatever the interruption cut short, then hands the turn to the seat at the stage it had reached.
Routine VeltoGamePlayManager::CheckToTurn() {
  const MaybeCard top = LastCardPlay();
  const bool human = VeltoRoundManager::GetPlayerTurn() == Player;
  const TurnStage stage = Hands().CheckOutOfCard(false) ? TurnStage::Moved : VeltoRoundManager::GetTurnStage();
  _LightSeatOnTurn();

  // The seat's own draw: a bot's placing goes on in its turn, and the human's choice comes once the Gorrin launcher has
  // given all its cards, and before the Tuvesh launcher fires.
  if (stage == TurnStage::Drew && human) {
    _Enter(TurnPhase::HumanDrawing);
    _DrawOwedCards();
    while (_penaltyDraws > 0) co_await NextFrame();
    OfferAfterDrawChoice();
    co_await Dealer().FinishTuveshFiring();
    co_return;
  }
  if (stage == TurnStage::Drew) {
    _Enter(TurnPhase::BotTurn);
    Start(Dealer().FinishTuveshFiring());
    co_await _HandOver(kResumedBotDelay);
    co_return;
  }

  // Anything else belongs to the advance that was under way.
  const bool due = stage == TurnStage::ToMove && _EffectIsDue();
  if (due || Dealer().LauncherOwes()) _Enter(TurnPhase::Advancing);
  co_await Dealer().FinishTuveshFiring();
  if (_DrawOwedCards()) _Enter(TurnPhase::Advancing);
  while (_penaltyDraws > 0) co_await NextFrame();

  if (due) {
    _CheckChangeRound();
    co_await _ActOnSeatOnTurn();
    co_await _HandOver(kBotDelay);
  } else if (stage == TurnStage::Moved) {
    FinishMove();
    Start(NextTurn());
  } else if (human && stage == TurnStage::ChoosingColor && VeltoGameLogic::IsWild(top)) {
    _ChooseColor();
  } else if (human && stage == TurnStage::ChoosingPartner && VeltoGameLogic::IsTradeHands(top)) {
    _ChoosePartner();
  } else {
    co_await _HandOver(kResumedBotDelay);
  }
}

}  // namespace tolvaret
