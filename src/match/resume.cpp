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

  co_await Dealer().FinishTuveshFiring();
  co_await CheckToTurn();
  WaiveCall();
}

Routine VeltoGamePlayManager::CheckToTurn() {
  const MaybeCard top = LastCardPlay();
  const bool human = VeltoRoundManager::GetPlayerTurn() == Player;
  const TurnStage stage = Hands().CheckOutOfCard(false) ? TurnStage::Moved : VeltoRoundManager::GetTurnStage();
  _LightSeatOnTurn();

  if (stage == TurnStage::Moved) {
    FinishMove();
    Start(NextTurn());
  } else if (human && stage == TurnStage::ChoosingColor && VeltoGameLogic::IsWild(top)) {
    _ChooseColor();
  } else if (human && stage == TurnStage::ChoosingPartner && VeltoGameLogic::IsTradeHands(top)) {
    _ChoosePartner();
  } else {
    // A bot deals with a pending effect itself. The human is spared it, and it must not wait for the next seat.
    if (human && !VeltoGameLogic::IsNumber(top) && !VeltoGameLogic::Is(top, CardKind::Wild)) SetCardIsChange(false);
    if (human && stage == TurnStage::Drew) {
      OfferAfterDrawChoice();
    } else {
      co_await _HandOver(kResumedBotDelay);
    }
  }
}

}  // namespace tolvaret
