// The human's move: a play, or a draw followed by a play or a pass.
#include "bots/bot_play_card.h"
#include "core/analytics.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "match/dealcards.h"
#include "match/game_logic.h"
#include "match/game_play_manager.h"
#include "match/play_card.h"
#include "match/player_manager.h"
#include "table/chat_icon.h"
#include "table/show_card.h"

namespace tolvaret {

bool VeltoGamePlayManager::PlayerCanPlayCard() const {
  return (_phase == TurnPhase::HumanTurn || UserDrawnCard()) && !Dealer().LauncherBusy();
}

void VeltoGamePlayManager::_ToTurnPlayer() {
  _Enter(TurnPhase::HumanTurn);
  _RefreshGuide();
  SwitchTheArrowDeckDraw(!VeltoPlayCard::CardCanPick());
  Dealer().SwitchDeckButtonEnable(true);
}

void VeltoGamePlayManager::_RefreshGuide() {
  using enum TurnPhase;
  if (_phase == HumanTurn || _phase == HumanDrawing || _phase == HumanDrew) VeltoPlayCard::EnableCardCanPlayGuide();
}

bool VeltoGamePlayManager::PlayCardButton(const NodeRef& object) {
  const AnyCard card = DictObjectAndCard(object);
  if (!PlayerCanPlayCard() || !VeltoPlayCard::CheckCanPlay(card)) return false;

  auto& analytics = VeltoFacebookAnalytics::Instance();
  analytics.SetTurnPlayGame(analytics.GetTurnPlayGame() + 1);
  PlayClick();
  TurnOffAllEffectPlayer();
  FinishMove();

  if (VeltoGameLogic::IsDiscardAllCard(card) || VeltoGameLogic::IsDiscardColor(card)) _DiscardColorOf(card);
  _MoveCardWhenClickPlayButton(card);
  if (const auto color = card.Color()) VeltoRoundManager::SetColorPlay(*color);
  SetCardIsChange(true);
  SceneComponent<VeltoBotPlayCard>().StackDraw[Player] = 0;
  card.Visit([](auto typed) { return SceneComponent<VeltoChatIcon>().IconBotShow(Player, typed); });
  if (Guide) Data().IncreaseStepTutorial();
  VeltoPlayCard::ResetDefaultCardGuide();
  Start(SceneComponent<VeltoShowCard>().TakeNewCard(false, false, false));

  if (VeltoGameLogic::IsWild(card)) {
    _ChooseColor();
  } else if (VeltoGameLogic::IsTradeHands(card)) {
    _ChoosePartner();
  } else {
    Start(_WaitToNextTurn());
  }
  return true;
}

/// Lays the other cards of a discard's colour, but not its twins. However few cards that leaves, it needs no call; a
/// hand that passes through two cards clears the call, so the waiver is renewed for every card.
void VeltoGamePlayManager::_DiscardColorOf(AnyCard played) {
  const CardList hand = Hands().GetListCardUser(Player);
  WaiveCall();
  for (const AnyCard card : hand) {
    if (card.TypeValue() == played.TypeValue() || !VeltoGameLogic::SameColor(card, played)) continue;
    _MoveCardWhenClickPlayButton(card);
    WaiveCall();
  }
}

bool VeltoGamePlayManager::BeginHumanDraw() {
  if (_phase != TurnPhase::HumanTurn) return false;
  _Enter(PlayingMode() == VeltoGameType::TUVESH ? TurnPhase::ChoosingSlot : TurnPhase::HumanDrawing);
  if (Hands().GetSizeCard(Player) == kCardsToCall) StopEffectVelto();
  Dealer().SwitchDeckButtonEnable(false);
  return true;
}

void VeltoGamePlayManager::OfferAfterDrawChoice() {
  SwitchTheArrowDeckDraw(false);
  // Taking the pile's last card ends the match on the spot. Placing it in the launcher leaves the human the turn.
  if (Hands().CheckOutOfCard(true) && PlayingMode() != VeltoGameType::TUVESH) {
    FinishMove();
    Start(NextTurn());
    return;
  }

  _Enter(TurnPhase::HumanDrew);
  if (!VeltoPlayCard::CardCanPick()) {
    SkipTurnButton();
    return;
  }
  _RefreshGuide();
  UpdatePassButton();
  // A launcher that gave nothing leaves the two cards, and with them the need to call.
  if (Hands().GetSizeCard(Player) == kCardsToCall) StartEffectVelto();
}

void VeltoGamePlayManager::UpdatePassButton(bool covering) {
  _panel.SkipPlayTurnButton->SetActive(UserDrawnCard() && !covering);
}

void VeltoGamePlayManager::SkipTurnButton() {
  if (!UserDrawnCard()) return;
  const bool plainPile = PlayingMode() == VeltoGameType::NORMAL || PlayingMode() == VeltoGameType::MORVA;
  if (plainPile && VeltoPlayCard::CardCanPick()) PlayClick();
  FinishMove();
  TurnOffAllEffectPlayer();
  if (_hand._CardPicking) VeltoPlayCard::ResetPostion();
  VeltoPlayCard::ResetDefaultCardGuide();
  Start(_WaitToNextTurn());
}

}  // namespace tolvaret
