// The advance from one turn to the next. See turn_phase.h for the whole cycle.
#include <optional>

#include "bots/bot_play_card.h"
#include "core/data_manager.h"
#include "match/dealcards.h"
#include "match/game_logic.h"
#include "match/game_play_manager.h"
#include "match/play_card.h"
#include "match/player_manager.h"
#include "table/chat_text.h"
#include "table/ellipse_move.h"
#include "table/game_play_effect.h"

namespace tolvaret {
namespace {

constexpr double kPauseAfterPlay = 0.4;
constexpr double kAdvanceDelay = 0.05;
constexpr double kPauseBetweenTurns = 0.8;
constexpr int kPatience = 10;  // seconds of the human's turn before a bot complains

/// What a phase means to a match that is resumed from it; nothing for the phases that add nothing to the seat on turn.
std::optional<TurnStage> StageOf(TurnPhase phase) {
  switch (phase) {
    case TurnPhase::HumanDrawing:
    case TurnPhase::HumanDrew: return TurnStage::Drew;
    case TurnPhase::ChoosingColor: return TurnStage::ChoosingColor;
    case TurnPhase::ChoosingPartner: return TurnStage::ChoosingPartner;
    case TurnPhase::Moved: return TurnStage::Moved;
    default: return std::nullopt;
  }
}

}  // namespace

void VeltoGamePlayManager::_Enter(TurnPhase phase) {
  _phase = phase;
  if (const auto stage = StageOf(phase)) VeltoRoundManager::SetTurnStage(*stage);
}

void VeltoGamePlayManager::SetCardIsChange(bool status) {
  _CardIsChange = status;
  Data().SetCardIsChange(status);
  Data().SetChallengeAnswer(std::nullopt);  // it belongs to the effect that has just begun or ended
}

void VeltoGamePlayManager::FinishMove() { _Enter(TurnPhase::Moved); }

Routine VeltoGamePlayManager::_WaitToNextTurn() {
  co_await Seconds(kPauseAfterPlay);
  Start(NextTurn());
}

Routine VeltoGamePlayManager::NextTurn() {
  co_await Seconds(kAdvanceDelay);
  if (_phase == TurnPhase::Moved) Start(_NextTurn());
}

Routine VeltoGamePlayManager::_NextTurn() {
  _Enter(TurnPhase::Advancing);
  if (!Hands().CheckOutOfCard(false)) {
    CheckShowAlertVelto(VeltoRoundManager::GetPlayerTurn());
    _CheckChangeRound();
    _NextTurnPlayer();
    co_await NextFrame();

    co_await _ActOnSeatOnTurn();
  }
  co_await _HandOver(kBotDelay);
}

Routine VeltoGamePlayManager::_ActOnSeatOnTurn() {
  if (VeltoRoundManager::GetPlayerTurn() != Player) VeltoPlayCard::ResetDefaultCardGuide();
  co_await _ApplyTopCard();
  while (Dealer().LauncherBusy()) co_await NextFrame();
  _ShowOffAllLightEffectTurn();
  co_await Seconds(kPauseBetweenTurns);
}

void VeltoGamePlayManager::_CheckChangeRound() {
  if (_CardIsChange && VeltoGameLogic::IsReverse(LastCardPlay())) _DoChangeRound();
}

void VeltoGamePlayManager::_DoChangeRound() {
  Start(SceneComponent<VeltoGamePlayEffect>().ReverseCenter());
  const bool left = VeltoRoundManager::GetTurnRound() == TurnDirection::LEFT;
  _SetDirection(left ? TurnDirection::RIGHT : TurnDirection::LEFT);
  SetCardIsChange(false);
}

void VeltoGamePlayManager::_SetDirection(TurnDirection direction) {
  VeltoRoundManager::SetTurnRound(direction);
  _ChangeCircleWay(direction);
}

void VeltoGamePlayManager::_NextTurnPlayer() {
  const Seat from = VeltoRoundManager::GetPlayerTurn();
  const Seat to = VeltoRoundManager::GetNextTurn();
  VeltoRoundManager::SetPlayerTurn(to);
  if (!VeltoGameLogic::IsSkipEveryOne(LastCardPlay())) {
    SceneComponent<VeltoEllipseMove>().EffectNextTurn(from, to, DirectionName(VeltoRoundManager::GetTurnRound()));
  }

  if (to == Player) {
    Start(_nag._IETimeTurnPlayer);
  } else {
    _nag._TimeTurn = 0;
    _nag._IETimeTurnPlayer.Stop();
  }
}

/// The one way into a turn, and into the end of the match. Neither begins while a penalty or the launcher still moves
/// cards, so the pile cannot run out, nor the launcher fire, behind the back of whoever acts next.
Routine VeltoGamePlayManager::_HandOver(double botDelay) {
  const Seat seat = VeltoRoundManager::GetPlayerTurn();
  if (!Hands().CheckOutOfCard(false)) {
    _LightSeatOnTurn();
    if (seat != Player) co_await Seconds(botDelay);
  }
  while (_penaltyDraws > 0 || Dealer().LauncherBusy()) co_await NextFrame();

  _call.VeltoButtonClicked = false;
  if (Hands().CheckOutOfCard(false)) {
    Start(_EndMatch());
  } else if (seat == Player) {
    _ToTurnPlayer();
  } else {
    _PlayCardAI();
  }
}

void VeltoGamePlayManager::_LightSeatOnTurn() {
  _ShowOffAllLightEffectTurn();
  _panel._LightEffectTurn[SeatIndex(VeltoRoundManager::GetPlayerTurn())]->SetActive(true);
}

void VeltoGamePlayManager::_PlayCardAI() {
  _Enter(TurnPhase::BotTurn);
  Start(SceneComponent<VeltoBotPlayCard>().PlayCardAI(VeltoRoundManager::GetPlayerTurn(), *LastCardPlay()));
}

/// Runs while the human is on turn. It ends with the complaint, so that comes once in a match.
Routine VeltoGamePlayManager::_CountTimeTurn() {
  do {
    co_await Seconds(1);
  } while (++_nag._TimeTurn <= kPatience);
  SceneComponent<VeltoChatText>().BotCantWait(Rng().Int(1, 2));
}

}  // namespace tolvaret
